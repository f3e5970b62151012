/*
 * Drives a button's frames and sounds from mouse events. Two states work together: mState tells
 * whether it is up, down or disabled, and mSecondaryState whether the pointer is over it.
 * Listeners ignore events while it is disabled, and the methods they call set the state and pick
 * the labelled frame.
 */
#include "brax/ui/controls/Button.hpp"

#include "brax/display/DisplayUtils.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/display/Stage.hpp"

namespace brax {

using platform::MouseEvent;

void Button::setUp() {
    GuiControl::setUp();
    stop();
    tabEnabled = buttonMode = useHandCursor = true;
    setMouseChildren(false);
    up();
    addEventListener(MouseEvent::MOUSE_DOWN, this, &Button::downListener);
    if (!useTouchMode()) addEventListener(MouseEvent::ROLL_OVER, this, &Button::overListener);
    addEventListener(MouseEvent::ROLL_OUT, this, &Button::outListener);
    addEventListener(MouseEvent::CLICK, this, &Button::clickListener);
}

void Button::setEnabled(bool enabled) {
    if (enabled == this->enabled()) return;
    GuiControl::setEnabled(enabled);
    setMouseChildren(false);
    // Reads the state back instead of using the argument, since a disabled parent keeps the button
    // disabled.
    setMouseEnabled(this->enabled());
    buttonMode = useHandCursor = this->enabled();
    if (this->enabled()) return up();

    mState = ButtonState::DISABLED;
    mSecondaryState = ButtonSecondaryState::NONE;
    continueAt("disabled");
}

void Button::playFrom(Frame frame) {
    // Already at that label, so the animation is not started again.
    if (frame.isLabel() && frame.label() == currentLabel()) return;
    // A frame that is not found leaves the button where it is.
    if (const int number = DisplayUtils::findFrame(*this, frame); number > 0) GuiControl::playFrom(number);
}

void Button::stopAt(Frame frame) {
    if (const int number = DisplayUtils::findFrame(*this, frame); number > 0) GuiControl::stopAt(number);
}

void Button::up() {
    mState = ButtonState::UP;
    playFrom("up");
}

void Button::down() {
    mState = ButtonState::DOWN;
    playFrom("down");
}

void Button::over() {
    // Leaving a pressed button does not reset mState, so coming back before the release shows
    // "down" again.
    playFrom(mState == ButtonState::DOWN ? "down" : "over");
    enter(sSoundTransform.value_or(soundTransform));
}

void Button::out() {
    mSecondaryState = ButtonSecondaryState::NONE;
    playFrom("up");
}

void Button::enter(const platform::SoundTransform& transform) {
    // Sounds only on entry: the call to over after a release finds the state already OVER and
    // stays silent.
    if (mSecondaryState != ButtonSecondaryState::OVER && mOverSound) mOverSound->play(0, 0, transform);
    mSecondaryState = ButtonSecondaryState::OVER;
}

void Button::downListener() {
    if (mState == ButtonState::DISABLED) return;
    // The stage is remembered because the button may have left it by the time of the release.
    // Listening there also catches a release outside the button.
    mStage = refTo(stage());
    if (stage()) stage()->addEventListener(MouseEvent::MOUSE_UP, this, &Button::upListener);
    down();
}

void Button::upListener() {
    // Comes before the disabled check, so that a button disabled while pressed still drops its
    // stage listener.
    if (const auto root = mStage.lock())
        root->removeEventListener(MouseEvent::MOUSE_UP, this, &Button::upListener);
    if (mState == ButtonState::DISABLED) return;
    up();
    // With the pointer still over it, the button goes on from "up" to "over".
    if (mSecondaryState == ButtonSecondaryState::OVER) over();
}

void Button::overListener() {
    if (mState != ButtonState::DISABLED) over();
}

void Button::outListener() {
    if (mState != ButtonState::DISABLED) out();
}

void Button::clickListener() {
    if (mState != ButtonState::DISABLED && mClickSound)
        mClickSound->play(0, 0, sSoundTransform.value_or(soundTransform));
}

} // namespace brax
