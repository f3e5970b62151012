/*
 * Passes scaled time to an update list and collects, in static state shared by all clocks, the
 * shortest wait that anything updated has asked for. A root update is bracketed by beginUpdate,
 * which resets that wait, and endUpdate, which settles it.
 */
#include "brax/sim/Clock.hpp"

#include <algorithm>
#include <limits>

#include "brax/diagnostics/Diagnostics.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/runtime/Runtime.hpp"

namespace brax {

void Clock::setTimeScale(double scale) {
    // Zero is refused too, because update divides by the scale.
    Diagnostics::assertFatal(scale > 0, "Timescale cannot be negative.");
    mTimeScale = scale;
}

void Clock::needUpdateWithin(double milliseconds) {
    // Counted even for an infinite wait, so that a list can tell a waiting member from a silent
    // one.
    ++sAnswers;
    sUpdateDue = std::min(sUpdateDue, milliseconds);
    // Too late for the root clock's answer to the loop, as for a clip that a roll-over starts.
    if (!sIsInRootUpdate && milliseconds < std::numeric_limits<double>::infinity() &&
        platform::Runtime::exists())
        platform::Runtime::current().keepAwake();
}

void Clock::needNoUpdate() {
    needUpdateWithin(std::numeric_limits<double>::infinity());
}

void Clock::update(TimeSpan& dt) {
    if (!mRunning) return needNoUpdate();
    mElapsedTime.accrue(dt.scale(mTimeScale));
    // What the members need is in this clock's time.
    const double outerDue = std::exchange(sUpdateDue, std::numeric_limits<double>::infinity());
    mUpdateList.update(dt);
    // At scale 2, a member's need of 100 ms is 50 ms outside. The minimum keeps earlier, more
    // urgent answers.
    sUpdateDue = std::min(outerDue, sUpdateDue / mTimeScale);
}

void Clock::beginUpdate() {
    sIsInRootUpdate = true;
    sRevisionBefore = platform::DisplayObject::revision();
    sCoveredBefore = sCoveredChanges;
    sUpdateDue = std::numeric_limits<double>::infinity();
    ++sUpdateCount;
}

void Clock::endUpdate() {
    const std::uint64_t changes = platform::DisplayObject::revision() - sRevisionBefore;
    if (changes > sCoveredChanges - sCoveredBefore) sUpdateDue = 0;
    sIsInRootUpdate = false;
}

void Clock::dispose() {
    mUpdateList.clear();
    mElapsedTime.zero();
}

} // namespace brax
