#include "brax/sim/Clock.hpp"

#include "brax/diagnostics/Diagnostics.hpp"

namespace brax {

void Clock::setTimeScale(double scale) {
    Diagnostics::assertFatal(scale > 0, "Timescale cannot be negative.");
    mTimeScale = scale;
}

void Clock::update(TimeSpan& dt) {
    if (!mRunning) return;
    mElapsedTime.accrue(dt.scale(mTimeScale));
    mUpdateList.update(dt);
}

void Clock::dispose() {
    mUpdateList.clear();
    mElapsedTime.zero();
}

} // namespace brax
