/*
 * Drives a clock from the frame event: each frame is measured against the previous one, passed
 * through the update list, and followed by telling the runtime how long it may rest. Frames beyond
 * the threshold only move the time mark. When tracking is on, the duration of each update goes
 * into a ring of samples shared by all clocks of this class.
 */
#include "brax/sim/EnterFrameClock.hpp"

#include <cmath>
#include <numeric>

#include "brax/diagnostics/Logger.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Timer.hpp"

namespace brax {

using platform::Event;
using platform::getTimer;

EnterFrameClock::EnterFrameClock(platform::EventDispatcher* eventSource, int skipUpdateThresholdMs,
                                 bool isRoot)
    : Clock(isRoot),
      mEventSource(eventSource),
      mEventSourceLife(eventSource),
      mSkipUpdateThreshold(skipUpdateThresholdMs) {
    sDtHistory.fill(0);
}

double EnterFrameClock::avgMs() const {
    if (!tracksPerformance()) return 0;
    // Empty slots count as zero: after a single sample of 5 ms the mean is 0.5.
    return std::accumulate(sDtHistory.begin(), sDtHistory.end(), 0.0) * ONE_OVER_TIME_HISTORY_LENGTH;
}

void EnterFrameClock::start() {
    if (!isRunning() && mEventSourceLife.isAlive()) {
        // Set afresh so that the time spent stopped is not counted as a frame.
        mLastUpdate = getTimer();
        mEventSource->addEventListener(Event::ENTER_FRAME, this, &EnterFrameClock::onEnterFrame);
    }
    Clock::start();
}

void EnterFrameClock::stop() {
    if (mEventSourceLife.isAlive()) mEventSource->removeEventListener(Event::ENTER_FRAME, this);
    Clock::stop();
}

void EnterFrameClock::dispose() {
    // Must precede the reset of mEventSourceLife, which stop consults before it unsubscribes.
    stop();
    Clock::dispose();
    mEventSourceLife = {};
}

void EnterFrameClock::onEnterFrame() {
    platform::Runtime& runtime = platform::Runtime::current();
    const double now = getTimer();
    TimeSpan frameTime(now - std::exchange(mLastUpdate, now));
    // The frame after a dropped one is measured from it, and so comes at the frame rate.
    if (frameTime.totalMilliseconds() > mSkipUpdateThreshold) return runtime.restUntil(now);

    const platform::OwnerRef self(this);
    beginUpdate();
    {
        // Ends the update even when a member throws, and, by closing this block, before updateDue
        // is read.
        const platform::ScopeExit end([] { endUpdate(); });
        update(frameTime);
    }
    // A member may have destroyed the clock during the update.
    if (!self.isAlive()) return;
    // The time of a frame is counted in whole milliseconds.
    runtime.restUntil(now + std::ceil(updateDue()));
    if (tracksPerformance()) recordUpdateTime(getTimer() - now);
}

void EnterFrameClock::recordUpdateTime(double milliseconds) {
    sDtHistory[sDtSlot] = milliseconds;
    // Wraps from slot 9 to 0, overwriting the oldest sample.
    sDtSlot = (sDtSlot + 1) % TIME_HISTORY_LENGTH;
    Logger::debug(avgMs());
}

} // namespace brax
