#pragma once

#include <array>
#include <cstring>
#include <vector>

#include "platform/core/Callback.hpp"
#include "platform/events/Event.hpp"

namespace platform {

/// When a listener hears an event: on its way down to the target, or at the target and on its way up.
enum class Listen { NORMAL, CAPTURE };

/// An object that others listen to. Every listener has an owner and ends with it.
///
/// Listeners run in the order in which they were added. One added during a dispatch first hears the
/// next event; one removed during a dispatch is not called any more.
class EventDispatcher : public Object {
public:
    /// `handler` is a member function of the owner or a callable, and takes the event or nothing. Adding
    /// the same member function of the same owner again changes nothing.
    template <class E, class Owner, class Handler>
    void addEventListener(EventType<E> type, Owner* owner, Handler handler, Listen when = Listen::NORMAL) {
        const HandlerId id = idOf(handler);
        add({type.name, id, when, Callback<Event&>(owner, adapt<E>(owner, std::move(handler)))});
    }

    /// Removes one member function of the owner.
    template <class E, class Method>
    void removeEventListener(EventType<E> type, const Object* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        remove(type.name, owner, idOf(method));
    }

    /// Removes every listener that the owner has for the type.
    template <class E>
    void removeEventListener(EventType<E> type, const Object* owner) {
        remove(type.name, owner, {});
    }

    /// Removes every listener of the owner.
    void removeEventListeners(const Object* owner) { remove({}, owner, {}); }

    template <class E>
    bool hasEventListener(EventType<E> type) const {
        return has(type.name);
    }

    template <class E>
    std::size_t countEventListeners(EventType<E> type) const {
        return count(type.name);
    }

    /// Delivers the event down through the ancestors, to this object and, if it bubbles, up again.
    /// False when a listener prevented the default. An error thrown by a listener ends the dispatch.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

    /// Delivers the event to this object's own listeners alone, as for the per-frame event.
    void dispatchHere(Event& event);

protected:
    /// The next dispatcher on the way up, if any.
    virtual EventDispatcher* eventParent() const { return nullptr; }
    virtual void listenerAdded(std::string_view /*type*/) {}

private:
    /// The bytes of a member function pointer; all zero for any other callable.
    using HandlerId = std::array<std::byte, 2 * sizeof(void*)>;

    struct Listener {
        std::string_view type;
        HandlerId id;
        Listen when;
        Callback<Event&> callback;
    };

    template <class Handler>
    static HandlerId idOf([[maybe_unused]] const Handler& handler) {
        HandlerId id{};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof handler <= sizeof id);
            std::memcpy(id.data(), &handler, sizeof handler);
        }
        return id;
    }

    template <class E, class Owner, class Handler>
    static auto adapt(Owner* owner, Handler handler) {
        return [owner, handler = std::move(handler)](Event& event) mutable {
            callHandler(owner, handler, static_cast<E&>(event));
        };
    }

    void add(Listener listener);
    void remove(std::string_view type, const Object* owner, const HandlerId& id);
    bool has(std::string_view type) const;
    std::size_t count(std::string_view type) const;
    void deliver(Event& event, std::size_t pathStart, std::size_t pathEnd);
    void notify(Event& event, EventPhase phase);
    void dropEndedListeners();

    std::vector<Listener> mListeners;
    int mDispatchDepth = 0;
};

} // namespace platform
