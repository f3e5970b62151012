#pragma once

#include "platform/display/Stage.hpp"
#include "platform/input/MouseEvent.hpp"

namespace platform {

enum class Cursor { ARROW, HAND, TEXT, HIDDEN };

/// Turns the host's raw input into events on the display tree.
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
    Stage& mStage;
};

} // namespace platform
