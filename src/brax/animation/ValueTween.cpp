/*
 * Advances a time by the seconds of each update and eases it into a value. `update` calls
 * `setTime`, which clamps or wraps the time, passes the eased result to the virtual `setValue`,
 * and then raises `onLoop` or `onFinished`. A playing tween must ask the clock for its next update
 * each time, and a stopped one tells it that none is needed.
 */
#include "brax/animation/ValueTween.hpp"

#include <cmath>

#include <fmt/format.h>

#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/diagnostics/Logger.hpp"
#include "brax/sim/Clock.hpp"

namespace brax {

ValueTween::ValueTween(double begin, double finish, double duration, Ease ease, bool looping)
    : mDuration(duration), mBegin(begin), mFinish(finish), mLooping(looping) {
    setEaseFunc(std::move(ease));
    // It plays from the start: made within an update, it is first updated with the next.
    Clock::needUpdateWithin(0);
}

void ValueTween::setDuration(double seconds) {
    Diagnostics::assertFatal(!(seconds < 0), "Duration cannot be negative");
    mDuration = seconds;
}

void ValueTween::setTime(double seconds) {
    // Landing exactly on the duration does not pass the end: at 2 of 2 seconds the tween is still
    // playing, and it finishes with the next update that adds time.
    const bool passesEnd = seconds > mDuration;
    // With a duration of 2, a time of 5 becomes 2, or 1 when looping. `onLoop` is then raised
    // once, though two laps have gone by.
    if (!passesEnd)
        mTime = seconds;
    else if (!mLooping)
        mTime = mDuration;
    else // a frame longer than a lap still lands inside the duration
        mTime = mDuration > 0 ? std::fmod(seconds, mDuration) : 0;
    setValue(mEaseFunc(mTime, mBegin, mFinish - mBegin, mDuration));
    if (!passesEnd) return;

    if (mLooping) {
        trace("Motion loop");
        onLoop.trigger(this);
    } else {
        // Stopping comes before the event, so that a handler can start the tween again, as with
        // `continueTo`; `update` then finds it playing and asks for the next update.
        stop();
        trace("Motion finished");
        onFinished.trigger(this);
    }
}

void ValueTween::continueTo(double target, double duration) {
    // The present value must be taken before `rewind`, which overwrites it. `target` is a copy, so
    // `reverse` can pass `mBegin` itself.
    mBegin = mValue;
    mFinish = target;
    if (!std::isnan(duration)) setDuration(duration);
    rewind();
    play();
}

void ValueTween::play() {
    if (!std::exchange(mIsPlaying, true)) Clock::needUpdateWithin(0);
}

void ValueTween::update(TimeSpan& dt) {
    if (!mIsPlaying) return Clock::needNoUpdate();
    // Owners drop their tween in its `onFinished`.
    const auto self = weak_from_this().lock();
    const bool tracing = mTracing;
    setTime(mTime + dt.totalSeconds());
    if (mIsPlaying)
        Clock::needUpdateWithin(0);
    else
        Clock::needNoUpdate();
    if (tracing) trace(toString());
}

void ValueTween::dispose() {
    ManagedObject::dispose();
    onFinished.dispose();
    onLoop.dispose();
    stop();
}

std::string ValueTween::toString() const {
    return fmt::format("Tween {} [ val: {}{}, time: {} / {} ms]", mIsPlaying ? "Playing" : "Stopped",
                       fixed(mValue), mIsPlaying ? " / 1.0" : "", fixed(mTime), fixed(mDuration));
}

std::string ValueTween::fixed(double number) {
    return std::isnan(number) ? "NaN" : fmt::format("{:.3f}", number);
}

void ValueTween::trace(const std::string& line) const {
    if (mTracing) Logger::debug(line);
}

} // namespace brax
