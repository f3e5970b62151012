#pragma once

#include <limits>

#include "brax/actions/Action.hpp"
#include "brax/object/ManagedObject.hpp"
#include "brax/sim/IUpdateable.hpp"

namespace brax {

/// Eases a number from `begin` to `finish` over a time in seconds. It plays from the start, and its owner
/// updates it.
class ValueTween : public ManagedObject, public IUpdateable {
public:
    /// Takes the time, the begin value, the change and the duration.
    using Ease = std::function<double(double t, double b, double c, double d)>;

    static constexpr double SAME_DURATION = std::numeric_limits<double>::quiet_NaN();

    static double nullEase(double t, double b, double c, double d) { return c * t / d + b; }

    explicit ValueTween(double begin = 0, double finish = 1, double duration = 0, Ease ease = {},
                        bool looping = false);

    /// Raised, after it has stopped, when the time goes beyond the duration.
    Action<ValueTween*> onFinished;
    Action<ValueTween*> onLoop;

    bool looping() const { return mLooping; }
    void setLooping(bool looping) { mLooping = looping; }
    const Ease& easeFunc() const { return mEaseFunc; }
    void setEaseFunc(Ease ease) { mEaseFunc = ease ? std::move(ease) : nullEase; }
    double duration() const { return mDuration; }
    void setDuration(double seconds);
    double time() const { return mTime; }
    void setTime(double seconds);
    double begin() const { return mBegin; }
    void setBegin(double begin) { mBegin = begin; }
    double finish() const { return mFinish; }
    void setFinish(double finish) { mFinish = finish; }
    /// Not a number until the time has been set.
    double value() const { return mValue; }
    /// Replaces the value alone, until the time is next set; no target is written.
    void overwriteValue(double value) { mValue = value; }
    void setTracing(bool tracing) { mTracing = tracing; }

    bool isPlaying() const { return mIsPlaying; }
    void setIsPlaying(bool playing) { mIsPlaying = playing; }
    /// Started within an update, it is first updated with the next.
    void play();
    void stop() { mIsPlaying = false; }
    void rewind() { setTime(0); }
    void fforward() { setTime(mDuration); }
    /// Starts anew from the present value.
    void continueTo(double target, double duration = SAME_DURATION);
    void reverse(double duration = SAME_DURATION) { continueTo(mBegin, duration); }

    void update(TimeSpan& dt) override;
    void dispose() override;
    std::string toString() const override;

protected:
    /// The one way by which an eased value is stored.
    virtual void setValue(double value) { mValue = value; }
    static std::string fixed(double number);

private:
    void trace(const std::string& line) const;

    double mTime = 0;
    double mDuration;
    double mBegin;
    double mFinish;
    double mValue = std::numeric_limits<double>::quiet_NaN();
    Ease mEaseFunc;
    bool mLooping;
    bool mIsPlaying = true;
    bool mTracing = false;
};

} // namespace brax
