#pragma once

#include <cstdint>

#include "platform/events/EventDispatcher.hpp"

namespace platform {

/// Whole milliseconds since the host began; 0 while no runtime exists.
std::int64_t getTimer();

/// Whole milliseconds since 1970, by the host's clock while a runtime exists.
double getEpochTime();

/// Raises `TIMER` after every `delay` milliseconds, between frames, and `TIMER_COMPLETE` after the last of
/// `repeatCount` ticks; a count of 0 means for ever. It runs only as long as it exists, so keep it in a
/// field, by `Ref`: a listener may end the holder in the middle of a tick. For a wait that is never
/// cancelled, `Runtime::postAfter` is enough.
class Timer : public EventDispatcher {
public:
    static constexpr EventType<Event> TIMER{"timer"};
    static constexpr EventType<Event> TIMER_COMPLETE{"timerComplete"};

    explicit Timer(double delay, int repeatCount = 0) : mDelay(delay), mRepeatCount(repeatCount) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    double delay() const { return mDelay; }
    /// A running timer begins its wait again.
    void setDelay(double delay);
    int repeatCount() const { return mRepeatCount; }
    void setRepeatCount(int count) { mRepeatCount = count; }
    /// The ticks since the last `reset`.
    int currentCount() const { return mCurrentCount; }
    bool running() const { return !mWait.expired(); }

    /// Does nothing while it runs.
    void start();
    void stop() { mWait.reset(); }
    /// Stops, and sets the count back to 0.
    void reset();

private:
    void waitFrom(double time);
    void tick(double due);

    double mDelay;
    int mRepeatCount;
    int mCurrentCount = 0;
    /// When the next tick is due. The posted task owns it, so it also ends with the runtime.
    Weak<const double> mWait;
};

} // namespace platform
