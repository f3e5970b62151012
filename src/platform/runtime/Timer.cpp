/*
 * Reads the host's clocks and runs repeating waits as tasks posted to the runtime. The task owns a
 * wait's due time and the timer holds only a weak reference, so dropping or replacing that
 * reference cancels the wait: the old task still runs but finds no match. A tick that is not the
 * last posts the next wait before it dispatches, so a listener can stop or restart the timer.
 */
#include "platform/runtime/Timer.hpp"

#include <chrono>
#include <cmath>

#include "platform/runtime/Runtime.hpp"

namespace platform {

std::int64_t getTimer() {
    return Runtime::exists() ? static_cast<std::int64_t>(Runtime::current().now()) : 0;
}

double getEpochTime() {
    if (Runtime::exists()) return std::floor(Runtime::current().host().epochTime());
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<double>(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count());
}

void Timer::setDelay(double delay) {
    mDelay = delay;
    if (!running()) return;
    stop();
    start();
}

void Timer::start() {
    if (!running()) waitFrom(Runtime::current().host().now());
}

void Timer::reset() {
    stop();
    mCurrentCount = 0;
}

void Timer::waitFrom(double time) {
    Runtime& runtime = Runtime::current();
    const double delay = std::max(1.0, mDelay);
    // Ticks that a stall has missed are dropped, not made up in a burst.
    const double now = runtime.host().now();
    // With a delay of 100, a tick due at 1000 but run at 1030 is followed by one at 1100, which
    // keeps the rhythm; run at 1250, by one at 1350.
    const auto due = std::make_shared<const double>(time + delay > now ? time + delay : now + delay);
    mWait = due;
    runtime.postAt(*due, Callback<>(this, [this, due] {
        if (mWait.lock() == due) tick(*due);
    }));
}

void Timer::tick(double due) {
    const bool isLast = ++mCurrentCount >= mRepeatCount && mRepeatCount > 0;
    if (isLast)
        stop();
    else
        waitFrom(due);
    // A listener may destroy the timer during the first dispatch, so the second needs this check.
    const OwnerRef self(this);
    dispatchEvent(Event(TIMER));
    if (isLast && self.isAlive()) dispatchEvent(Event(TIMER_COMPLETE));
}

} // namespace platform
