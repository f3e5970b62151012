#pragma once

#include <string_view>

namespace platform {

class EventDispatcher;

/// The name of a kind of event, tied to the class that its listeners receive. The text is a literal.
template <class EventClass>
struct EventType {
    std::string_view name;
};

enum class EventPhase { CAPTURING, AT_TARGET, BUBBLING };

/// Something that happened to a dispatcher. It lives only for the length of its dispatch.
class Event {
public:
    static constexpr EventType<Event> ACTIVATE{"activate"};
    static constexpr EventType<Event> ADDED{"added"};
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<Event> CANCEL{"cancel"};
    static constexpr EventType<Event> CHANGE{"change"};
    static constexpr EventType<Event> COMPLETE{"complete"};
    static constexpr EventType<Event> DEACTIVATE{"deactivate"};
    static constexpr EventType<Event> ENTER_FRAME{"enterFrame"};
    static constexpr EventType<Event> INIT{"init"};
    static constexpr EventType<Event> MOUSE_LEAVE{"mouseLeave"};
    static constexpr EventType<Event> OPEN{"open"};
    static constexpr EventType<Event> REMOVED{"removed"};
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};
    static constexpr EventType<Event> RESIZE{"resize"};
    static constexpr EventType<Event> SELECT{"select"};
    static constexpr EventType<Event> SOUND_COMPLETE{"soundComplete"};

    explicit Event(EventType<Event> type, bool bubbles = false) : Event(type.name, bubbles) {}
    virtual ~Event() = default;

    std::string_view type() const { return mType; }
    bool bubbles() const { return mBubbles; }
    EventPhase eventPhase() const { return mPhase; }

    /// What the event happened to.
    EventDispatcher* target() const { return mTarget; }
    /// The dispatcher whose listener is running.
    EventDispatcher* currentTarget() const { return mCurrentTarget; }

    /// The event goes no further than the current dispatcher.
    void stopPropagation() { mStopped = true; }
    /// The event reaches no further listener.
    void stopImmediatePropagation() { mStopped = mStoppedAtOnce = true; }
    /// Asks the sender not to do what it does by default.
    void preventDefault() { mDefaultPrevented = true; }
    bool isDefaultPrevented() const { return mDefaultPrevented; }

protected:
    /// A derived class takes an `EventType` of itself and hands the name on.
    Event(std::string_view type, bool bubbles) : mType(type), mBubbles(bubbles) {}

private:
    friend class EventDispatcher;

    std::string_view mType;
    bool mBubbles;
    EventPhase mPhase = EventPhase::AT_TARGET;
    EventDispatcher* mTarget = nullptr;
    EventDispatcher* mCurrentTarget = nullptr;
    bool mStopped = false;
    bool mStoppedAtOnce = false;
    bool mDefaultPrevented = false;
};

} // namespace platform
