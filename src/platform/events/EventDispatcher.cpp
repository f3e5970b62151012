/*
 * Carries an event through a chain of dispatchers and keeps the listeners of each. dispatchEvent
 * puts the ancestors on a shared stack, deliver walks that slice down, to the target and up, and
 * notify calls the matching listeners of one stop. Since a listener may add, remove, dispatch
 * again or destroy its dispatcher, removal only empties a callback, and the entry is erased when
 * no dispatch is running here.
 */
#include "platform/events/EventDispatcher.hpp"

#include <algorithm>

#include "platform/core/ScopeExit.hpp"

namespace platform {

namespace {

struct Stop {
    EventDispatcher* dispatcher;
    Ref<Object> hold;
};

/// The ancestors of every running dispatch, nested ones on top. One stack for all spares an allocation
/// for each event.
std::vector<Stop>& paths() {
    static auto* stops = new std::vector<Stop>;
    return *stops;
}

} // namespace

bool EventDispatcher::dispatchEvent(Event& event) {
    const auto self = weak_from_this().lock();
    const std::size_t start = paths().size();
    const ScopeExit dropPath([start] {
        // Each stop is popped before its hold is released: the release may destroy an object whose
        // destructor dispatches again and pushes onto this same stack.
        while (paths().size() > start) {
            const Stop last = std::move(paths().back());
            paths().pop_back();
        }
    });

    // The way is fixed first: a listener that moves the target does not divert the event.
    for (auto* ancestor = eventParent(); ancestor; ancestor = ancestor->eventParent())
        paths().push_back({ancestor, ancestor->weak_from_this().lock()});
    // Positions are passed, not pointers, because a nested dispatch may make the vector
    // reallocate. With two ancestors this dispatch owns 0 to 2, and a nested one with three owns 2
    // to 5.
    deliver(event, start, paths().size());
    return !event.mDefaultPrevented;
}

void EventDispatcher::dispatchHere(Event& event) {
    const auto self = weak_from_this().lock();
    // The empty slice skips both loops, so even a bubbling event stays here.
    deliver(event, 0, 0);
}

void EventDispatcher::deliver(Event& event, std::size_t pathStart, std::size_t pathEnd) {
    event.mTarget = this;
    event.mStopped = event.mStoppedAtOnce = false;
    // The nearest ancestor is stored first, so the way down runs backwards.
    for (std::size_t i = pathEnd; i > pathStart; --i)
        paths()[i - 1].dispatcher->notify(event, EventPhase::CAPTURING);
    notify(event, EventPhase::AT_TARGET);
    if (!event.bubbles()) return;
    for (std::size_t i = pathStart; i < pathEnd; ++i)
        paths()[i].dispatcher->notify(event, EventPhase::BUBBLING);
}

void EventDispatcher::notify(Event& event, EventPhase phase) {
    // Tested once per stop: mStopped lets the remaining listeners of this stop run, while
    // mStoppedAtOnce ends the loop below.
    if (event.mStopped) return;
    event.mPhase = phase;
    event.mCurrentTarget = this;
    const Listen when = phase == EventPhase::CAPTURING ? Listen::CAPTURE : Listen::NORMAL;
    if (mListeners.empty()) return;

    // A dispatcher that is a field cannot be held, and ends at once when a listener drops its holder.
    const OwnerRef self(this);
    ++mDispatchDepth;
    const ScopeExit leave([&] {
        // If a listener destroyed this dispatcher, its counter is gone too and must not be
        // written.
        if (self.is(this)) --mDispatchDepth;
    });
    // The count is taken before the first call, so listeners appended meanwhile wait for the next
    // event.
    for (std::size_t i = 0, count = mListeners.size(); i < count && !event.mStoppedAtOnce; ++i) {
        if (mListeners[i].when != when || mListeners[i].type != event.type()) continue;
        mListeners[i].callback(event);
        if (!self.is(this)) return;
    }
}

void EventDispatcher::add(Listener listener) {
    dropEndedListeners();
    const auto isSame = [&](const Listener& other) {
        return other.id == listener.id && other.type == listener.type && other.when == listener.when &&
               other.callback.owner().is(listener.callback.owner().get());
    };
    // Callables that are not member functions share the zero id and cannot be told apart, so each
    // of them is added.
    if (listener.id != HandlerId{} && std::ranges::any_of(mListeners, isSame)) return;

    const std::string_view type = listener.type;
    mListeners.push_back(std::move(listener));
    // Called last, so that an override already finds the listener in the list.
    listenerAdded(type);
}

void EventDispatcher::remove(std::string_view type, const Object* owner, const HandlerId& id) {
    for (Listener& listener : mListeners) {
        // An empty type or a zero id matches everything.
        const bool matches =
            (type.empty() || listener.type == type) && (id == HandlerId{} || listener.id == id);
        if (matches && listener.callback.owner().is(owner)) listener.callback = {};
    }
    dropEndedListeners();
}

bool EventDispatcher::has(std::string_view type) const {
    return std::ranges::any_of(
        mListeners, [&](const Listener& listener) { return listener.type == type && listener.callback; });
}

std::size_t EventDispatcher::count(std::string_view type) const {
    return std::ranges::count_if(
        mListeners, [&](const Listener& listener) { return listener.type == type && listener.callback; });
}

void EventDispatcher::dropEndedListeners() {
    // A running dispatch counts on the positions.
    if (mDispatchDepth == 0)
        std::erase_if(mListeners, [](const Listener& listener) { return !listener.callback; });
}

} // namespace platform
