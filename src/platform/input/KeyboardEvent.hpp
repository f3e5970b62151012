#pragma once

#include "platform/events/Event.hpp"

namespace platform {

/// The modifier keys held during an input event.
struct Modifiers {
    bool shiftKey = false;
    bool ctrlKey = false;
    bool altKey = false;
};

/// A key went down (again and again while it is held) or up. It bubbles from the focused object.
class KeyboardEvent : public Event, public Modifiers {
public:
    static constexpr EventType<KeyboardEvent> KEY_DOWN{"keyDown"};
    static constexpr EventType<KeyboardEvent> KEY_UP{"keyUp"};

    KeyboardEvent(EventType<KeyboardEvent> type, int keyCode, Modifiers modifiers = {}, bool isRepeat = false)
        : Event(type.name, true), Modifiers(modifiers), keyCode(keyCode), isRepeat(isRepeat) {}

    int keyCode;
    /// A key that goes down while it is held, as the system repeats it.
    bool isRepeat;
};

} // namespace platform
