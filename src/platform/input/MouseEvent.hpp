#pragma once

#include "platform/geom/Point.hpp"
#include "platform/input/KeyboardEvent.hpp"

namespace platform {

class InteractiveObject;

/// Something that the pointer or its main button did. All but the two roll events bubble.
class MouseEvent : public Event, public Modifiers {
public:
    static constexpr EventType<MouseEvent> MOUSE_DOWN{"mouseDown"};
    static constexpr EventType<MouseEvent> MOUSE_UP{"mouseUp"};
    /// A press and a release on one target.
    static constexpr EventType<MouseEvent> CLICK{"click"};
    static constexpr EventType<MouseEvent> MOUSE_MOVE{"mouseMove"};
    static constexpr EventType<MouseEvent> MOUSE_WHEEL{"mouseWheel"};
    /// The pointer's target has changed.
    static constexpr EventType<MouseEvent> MOUSE_OVER{"mouseOver"};
    static constexpr EventType<MouseEvent> MOUSE_OUT{"mouseOut"};
    /// The pointer has entered or left an object together with all below it.
    static constexpr EventType<MouseEvent> ROLL_OVER{"rollOver"};
    static constexpr EventType<MouseEvent> ROLL_OUT{"rollOut"};

    MouseEvent(EventType<MouseEvent> type, Point stagePoint)
        : Event(type.name, type.name != ROLL_OVER.name && type.name != ROLL_OUT.name),
          stagePoint(stagePoint) {}

    Point stagePoint;
    bool buttonDown = false;
    /// Lines that the wheel turned, upwards.
    int delta = 0;
    /// Where the pointer came from or went to; may be null.
    InteractiveObject* relatedObject = nullptr;
};

} // namespace platform
