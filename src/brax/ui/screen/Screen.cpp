/*
 * Moves a screen through its states at each update. Exiting takes precedence over occlusion, and
 * occlusion over showing; ScreenUpdateList sets focus and occlusion just before the update, and
 * finishExiting takes the screen out of its manager.
 */
#include "brax/ui/screen/Screen.hpp"

#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/sim/Clock.hpp"
#include "brax/ui/screen/ScreenManager.hpp"

namespace brax {

using enum ScreenState;

Game* Screen::game() const {
    Diagnostics::assertFatal(mScreenManager != nullptr, "The screen has no manager.");
    return mScreenManager->game();
}

void Screen::update(TimeSpan& dt) {
    if (mIsExiting) {
        if (mScreenState != TRANSITION_OFF) startHiding();
        if (updateTransition(dt)) finishExiting();
    } else if (mIsOccluded) {
        if (mScreenState != TRANSITION_OFF && mScreenState != HIDDEN) startHiding();
        // A separate test and not an else, so with the default updateTransition, which is over at
        // once, an ACTIVE screen passes TRANSITION_OFF and reaches HIDDEN in one update.
        if (mScreenState == TRANSITION_OFF && updateTransition(dt)) finishHiding();
    } else {
        if (mScreenState != TRANSITION_ON && mScreenState != ACTIVE) startShowing();
        if (mScreenState == TRANSITION_ON && updateTransition(dt)) finishShowing();
    }
    // A transition that goes on moves at every update; a screen that stands waits for what it shows.
    if (mScreenState == TRANSITION_ON || mScreenState == TRANSITION_OFF)
        Clock::needUpdateWithin(0);
    else
        Clock::needNoUpdate();
}

void Screen::exit() {
    if (!std::exchange(mIsExiting, true)) onExiting.trigger(this);
}

void Screen::finishExiting() {
    // Clearing the flag here and restoring INIT below lets the same screen be added and shown
    // again. Listeners run last and find it without a manager.
    mIsExiting = false;
    if (mScreenManager) mScreenManager->removeScreen(*this);
    mScreenState = INIT;
    onFinishExiting.trigger(this);
}

void Screen::setIsFocused(bool focused) {
    if (std::exchange(mIsFocused, focused) != focused) focused ? gainFocus() : loseFocus();
}

void Screen::dispose() {
    ManagedObject::dispose();
    onExiting.dispose();
    onFinishExiting.dispose();
}

} // namespace brax
