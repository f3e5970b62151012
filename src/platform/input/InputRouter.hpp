#pragma once

#include "platform/display/Stage.hpp"
#include "platform/input/MouseEvent.hpp"

namespace platform {

enum class Cursor { ARROW, HAND, TEXT, HIDDEN };

/// Turns the host's raw input into events on the display tree. A listener's error is reported as uncaught,
/// and the events that follow from the same input are still sent.
class InputRouter {
public:
    explicit InputRouter(Stage& stage);

    /// The point is in the window's pixels.
    void pointerMoved(Point windowPoint);
    void pointerPressed(Modifiers modifiers = {});
    void pointerReleased(Modifiers modifiers = {});
    void pointerLeft();
    void wheelTurned(int lines);

    void keyPressed(int keyCode, Modifiers modifiers = {});
    void keyReleased(int keyCode, Modifiers modifiers = {});
    void textTyped(std::string_view text);
    /// Releases every held key and the button, as when the window loses the focus.
    void releaseAll();

    /// Looks the target up again if the tree has changed under the pointer. Called after every frame.
    void refresh();

    /// The object that a press at a point of the stage would reach; the stage itself when nothing else.
    InteractiveObject& targetAt(Point stagePoint) const;
    Cursor cursor() const;

private:
    using Path = std::vector<Weak<InteractiveObject>>;

    /// Dispatches an event as one of its own; false when a listener prevented the default.
    static bool send(InteractiveObject& target, Event&& event);

    MouseEvent mouseEvent(EventType<MouseEvent> type, InteractiveObject* related = nullptr) const;
    /// Finds what is under the pointer now, and tells what it has left and entered.
    Ref<InteractiveObject> retarget();
    void hover(const Ref<InteractiveObject>& target);

    // InputRouterKeys.cpp
    Ref<InteractiveObject> keyTarget() const;
    void focusByPress(InteractiveObject& target);
    void moveFocus(bool backwards);
    void clickFocusedButton();

    Stage& mStage;
    /// None while the pointer is outside the window.
    std::optional<Point> mWindowPoint;
    /// The target under the pointer and its ancestors, without the stage.
    Path mHovered;
    Weak<InteractiveObject> mPressed;
    bool mButtonDown = false;
    std::uint64_t mSeenRevision = 0;

    Modifiers mModifiers;
    std::vector<int> mHeldKeys;
    /// The object to which the Tab key gave the focus.
    Weak<InteractiveObject> mTabbedTo;
};

} // namespace platform
