/*
 * Derives the mapping from stage units to window pixels and keeps track of the focus. The focus is
 * held weakly and counts only while its object is on this stage, so an object that leaves or dies
 * needs no clearing here.
 */
#include "platform/display/Stage.hpp"

#include "platform/input/FocusEvent.hpp"

namespace platform {

void Stage::setScaleMode(ScaleMode mode) {
    mScaleMode = mode;
    invalidate();
}

Matrix Stage::toWindow() const {
    if (mScaleMode == ScaleMode::NO_SCALE) return {};
    // The tighter side decides: a window of 1880 by 960 gives min(2, 1.5) = 1.5, with margins of
    // 235 left and right and none above or below.
    const double scale = std::min(1.0 * mWindowWidth / AUTHORED_WIDTH, 1.0 * mWindowHeight / AUTHORED_HEIGHT);
    return {scale,
            0,
            0,
            scale,
            (mWindowWidth - AUTHORED_WIDTH * scale) / 2,
            (mWindowHeight - AUTHORED_HEIGHT * scale) / 2};
}

void Stage::setColor(std::uint32_t color) {
    mColor = color;
    invalidate();
}

InteractiveObject* Stage::focus() const {
    const auto focused = mFocus.lock();
    return focused && focused->stage() == this ? focused.get() : nullptr;
}

void Stage::setFocus(InteractiveObject* object) {
    const auto before = mFocus.lock();
    // Focusing the stage itself means that nothing has the focus.
    const auto after = object == this ? nullptr : refTo(object);
    if (before == after) return;
    mFocus = after;
    mShowsFocusFrame = false;
    invalidate();
    if (before) before->dispatchEvent(FocusEvent(FocusEvent::FOCUS_OUT, after.get()));
    // The new focus is stored before `FOCUS_OUT`, whose listeners may move it again; an object
    // overtaken in this way gets no `FOCUS_IN`.
    if (after && mFocus.lock() == after) after->dispatchEvent(FocusEvent(FocusEvent::FOCUS_IN, before.get()));
}

void Stage::showFocusFrame() {
    mShowsFocusFrame = true;
    invalidate();
}

const InteractiveObject* Stage::framedObject() const {
    const InteractiveObject* focused = focus();
    return mShowsFocusFrame && stageFocusRect && focused && focused->focusRect ? focused : nullptr;
}

void Stage::setWindowSize(int width, int height) {
    if (width == mWindowWidth && height == mWindowHeight) return;
    mWindowWidth = width;
    mWindowHeight = height;
    invalidate();
    // Under `SHOW_ALL` the stage keeps its authored size, so only the scale changes.
    if (mScaleMode == ScaleMode::NO_SCALE) dispatchEvent(Event(Event::RESIZE));
}

} // namespace platform
