/*
 * Gathers elapsed time and fires once for each full delay it contains, keeping the remainder for
 * the next update. A limited alarm counts its triggers down and then expires until it is reset.
 * Every update that gets to its end also tells the clock when the next one matters, unless the
 * owner has taken that over.
 */
#include "brax/sim/Alarm.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/sim/Clock.hpp"

namespace brax {

Alarm::Alarm(const TimeSpan& delay, unsigned triggerCount, bool oncePerUpdate)
    : mDelay(delay),
      mTriggerCount(triggerCount),
      mTriggersRemaining(triggerCount),
      mOncePerUpdate(oncePerUpdate) {}

void Alarm::reset() {
    mStepper = 0;
    mTriggersRemaining = mTriggerCount;
    mExpired = false;
}

void Alarm::update(TimeSpan& dt) {
    if (!mActive || mExpired) return Clock::needNoUpdate();

    // A trigger may destroy the alarm, so this is checked before any member is touched again.
    const platform::OwnerRef self(this);
    const double period = std::max(mDelay.totalMilliseconds(), 0.0);
    mStepper += dt.totalMilliseconds();
    // With a delay of 100 ms, a step of 250 ms triggers twice and leaves 50.
    while (mStepper >= period && (!isLimited() || mTriggersRemaining > 0)) {
        mStepper -= period;
        trigger(delay());
        if (!self.isAlive()) return;
        if (isLimited()) --mTriggersRemaining;
        // A zero period would keep the loop running for ever, so it too gets one trigger per
        // update.
        if (mOncePerUpdate || period == 0) {
            mStepper = period == 0 ? 0 : std::fmod(mStepper, period);
            break;
        }
    }

    Diagnostics::assertFatal(mTriggersRemaining < std::numeric_limits<unsigned>::max() - 100,
                             "Unsigned integer overflow detected");
    if (isLimited() && mTriggersRemaining == 0) {
        mExpired = true;
        Clock::needNoUpdate();
        // Comes last, since the handler may destroy or reset the alarm.
        expire();
    } else {
        const std::uint64_t update = Clock::updateCount();
        mUpdatesInOne = mUpdate == update ? mUpdatesInOne + 1 : 1;
        mUpdate = update;
        if (mAsksForUpdates) Clock::needUpdateWithin(clockTimeToTrigger());
    }
}

double Alarm::clockTimeToTrigger(unsigned quietTriggers) const {
    const double period = mDelay.totalMilliseconds();
    if (!mActive || mExpired || period <= 0) return std::numeric_limits<double>::infinity();
    // Updated twice in every update of the clock, it triggers in half the clock's time.
    return (period * (1 + quietTriggers) - mStepper) / std::max(mUpdatesInOne, 1U);
}

} // namespace brax
