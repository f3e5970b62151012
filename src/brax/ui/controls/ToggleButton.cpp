/*
 * Adds an on or off value to a button and picks its art by both press state and value. Clicks and
 * setIsOn both change the value through toggle(), which flips it, updates the art, then raises the
 * events, so listeners read the new value.
 */
#include "brax/ui/controls/ToggleButton.hpp"

namespace brax {

using platform::Event;

void ToggleButton::setIsOn(bool on) {
    if (on != mToggleState) toggle();
}

void ToggleButton::setEnabled(bool enabled) {
    if (enabled == this->enabled()) return;
    Button::setEnabled(enabled);
    if (!enabled) show("disabled");
}

void ToggleButton::up() {
    mState = ButtonState::UP;
    show("up");
}

void ToggleButton::down() {
    mState = ButtonState::DOWN;
    show("down");
}

void ToggleButton::over() {
    enter(soundTransform);
    show(mState == ButtonState::DOWN ? "down" : "over");
}

void ToggleButton::out() {
    mSecondaryState = ButtonSecondaryState::NONE;
    show("up");
}

void ToggleButton::toggle() {
    mToggleState = !mToggleState;
    if (mState == ButtonState::DISABLED)
        show("disabled");
    else if (mSecondaryState == ButtonSecondaryState::OVER)
        over();
    else
        up();

    dispatchEvent(Event(TOGGLE));
    // The value is read again here, so a TOGGLE listener that switches the button back off also
    // suppresses TOGGLE_ON.
    if (mToggleState) dispatchEvent(Event(TOGGLE_ON));
}

void ToggleButton::clickListener() {
    if (mState == ButtonState::DISABLED) return;
    if (mAutoToggle && (autoToggleOff || !mToggleState))
        toggle();
    else if (mAutoToggle)
        dispatchEvent(Event(RESELECT_ON));
    Button::clickListener();
}

void ToggleButton::show(const std::string& state) {
    continueAt(state + (mToggleState ? "#1" : "#0"));
}

} // namespace brax
