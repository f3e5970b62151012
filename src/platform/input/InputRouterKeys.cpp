// The keyboard, and the focus that decides where its keys go.

#include "platform/input/FocusEvent.hpp"
#include "platform/input/InputRouter.hpp"
#include "platform/input/Keyboard.hpp"
#include "platform/input/Targets.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/text/TextField.hpp"

namespace platform {

namespace {

// A selectable text field takes the focus on a press even when the Tab key skips it.
bool takesFocus(const InteractiveObject& object) {
    const auto* field = dynamic_cast<const TextField*>(&object);
    return object.tabEnabled || (field && field->selectable);
}

} // namespace

Ref<InteractiveObject> InputRouter::keyTarget() const {
    return refTo<InteractiveObject>(mStage.focus() ? mStage.focus() : &mStage);
}

void InputRouter::keyPressed(int keyCode, Modifiers modifiers) {
    mModifiers = modifiers;
    const bool isRepeat = std::ranges::count(mHeldKeys, keyCode) > 0;
    // The key is recorded before the event goes out, and keyReleased erases it, so a second press
    // without a release between them counts as a repeat.
    if (!isRepeat) mHeldKeys.push_back(keyCode);

    const auto target = keyTarget();
    if (!send(*target, KeyboardEvent(KeyboardEvent::KEY_DOWN, keyCode, modifiers, isRepeat))) return;
    // A KEY_DOWN listener may have moved the focus. The key's default action is then dropped,
    // since the newly focused object did not receive this event.
    if (target != keyTarget()) return;

    if (keyCode == Keyboard::TAB && !modifiers.ctrlKey && !modifiers.altKey)
        moveFocus(modifiers.shiftKey);
    else if (const auto field = as<TextField>(target))
        field->keyPressed(keyCode, modifiers);
    else if ((keyCode == Keyboard::ENTER || keyCode == Keyboard::SPACE) && !isRepeat)
        clickFocusedButton();
}

void InputRouter::keyReleased(int keyCode, Modifiers modifiers) {
    mModifiers = modifiers;
    std::erase(mHeldKeys, keyCode);
    send(*keyTarget(), KeyboardEvent(KeyboardEvent::KEY_UP, keyCode, modifiers));
}

void InputRouter::textTyped(std::string_view text) {
    if (const auto field = as<TextField>(keyTarget())) field->textTyped(text);
}

void InputRouter::focusByPress(InteractiveObject& target) {
    mTabbedTo.reset();
    // A press anywhere inside the focused object leaves the focus there.
    InteractiveObject* taker = &target;
    while (taker && taker != mStage.focus() && !takesFocus(*taker)) taker = taker->parent();
    // The walk ends with null when neither the target nor an ancestor takes the focus, and null is
    // then what setFocus receives.
    Runtime::current().handle([&] { mStage.setFocus(taker); });
}

void InputRouter::moveFocus(bool backwards) {
    auto stops = tabStops(mStage);
    if (stops.empty()) return;
    if (backwards) std::ranges::reverse(stops);
    auto stop = std::ranges::find(stops, mStage.focus());
    // With stops A, B, C and the focus on C, the step reaches the end and wraps to A. A focus
    // outside the list also starts at the first stop, which is C when the list is reversed.
    if (stop == stops.end() || ++stop == stops.end()) stop = stops.begin();

    // The strong reference keeps the stop alive while listeners run below.
    const auto next = refTo(*stop);
    if (!send(*keyTarget(), FocusEvent(FocusEvent::KEY_FOCUS_CHANGE, next.get()))) return;
    Runtime::current().handle([&] { mStage.setFocus(next.get()); });
    // If the focus ended up elsewhere, mTabbedTo must not name this stop, or Enter and Space could
    // later click it.
    if (mStage.focus() != next.get()) return;
    mTabbedTo = next;
    mStage.showFocusFrame();
    if (const auto field = as<TextField>(next)) field->selectAll();
}

void InputRouter::clickFocusedButton() {
    // A button that was merely clicked keeps the focus, and must not take the game's Space key.
    const auto button = as<Sprite>(mTabbedTo.lock());
    if (!button || !button->buttonMode || button.get() != mStage.focus()) return;
    // The stops are collected anew, so a button that was hidden, disabled or covered since it got
    // the focus is not clicked.
    if (std::ranges::count(tabStops(mStage), button.get()) == 0) return;
    send(*button, MouseEvent(MouseEvent::CLICK, button->getBounds(nullptr).centre()));
}

} // namespace platform
