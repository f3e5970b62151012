#pragma once

#include "platform/events/Event.hpp"

namespace platform {

class InteractiveObject;

/// The keyboard focus has come or gone. It bubbles.
class FocusEvent : public Event {
public:
    static constexpr EventType<FocusEvent> FOCUS_IN{"focusIn"};
    static constexpr EventType<FocusEvent> FOCUS_OUT{"focusOut"};
    /// The Tab key is about to take the focus away, unless a listener prevents it.
    static constexpr EventType<FocusEvent> KEY_FOCUS_CHANGE{"keyFocusChange"};

    FocusEvent(EventType<FocusEvent> type, InteractiveObject* related)
        : Event(type.name, true), relatedObject(related) {}

    /// The object that had the focus before, or gets it next; may be null.
    InteractiveObject* relatedObject;
};

} // namespace platform
