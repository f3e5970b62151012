#include "brax/sim/Clock.hpp"

#include <algorithm>
#include <limits>

#include "brax/diagnostics/Diagnostics.hpp"

namespace brax {

void Clock::setTimeScale(double scale) {
    Diagnostics::assertFatal(scale > 0, "Timescale cannot be negative.");
    mTimeScale = scale;
}

void Clock::update(TimeSpan& dt) {
    if (!mRunning) return;
    mElapsedTime.accrue(dt.scale(mTimeScale));
    // What the members need is in this clock's time.
    const double outerDue = std::exchange(sUpdateDue, std::numeric_limits<double>::infinity());
    mUpdateList.update(dt);
    sUpdateDue = std::min(outerDue, sUpdateDue / mTimeScale);
}

void Clock::beginUpdate() {
    sUpdateDue = std::numeric_limits<double>::infinity();
    ++sUpdateCount;
}

void Clock::dispose() {
    mUpdateList.clear();
    mElapsedTime.zero();
}

} // namespace brax
