#include "brax/sim/Alarm.hpp"

#include <cmath>
#include <limits>

#include "brax/diagnostics/Diagnostics.hpp"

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
    if (!mActive || mExpired) return;

    const platform::OwnerRef self(this);
    const double period = std::max(mDelay.totalMilliseconds(), 0.0);
    mStepper += dt.totalMilliseconds();
    while (mStepper >= period && (!isLimited() || mTriggersRemaining > 0)) {
        mStepper -= period;
        trigger(delay());
        if (!self.isAlive()) return;
        if (isLimited()) --mTriggersRemaining;
        if (mOncePerUpdate || period == 0) {
            mStepper = period == 0 ? 0 : std::fmod(mStepper, period);
            break;
        }
    }

    Diagnostics::assertFatal(mTriggersRemaining < std::numeric_limits<unsigned>::max() - 100,
                             "Unsigned integer overflow detected");
    if (isLimited() && mTriggersRemaining == 0) {
        mExpired = true;
        expire();
    }
}

} // namespace brax
