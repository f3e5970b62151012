#pragma once

#include <cstdint>

#include "brax/sim/IUpdateable.hpp"

namespace brax {

/// Triggers each time its delay has passed, catching up after a long frame. Its owner updates it.
class Alarm : public Object, public IUpdateable {
public:
    static constexpr unsigned UNLIMITED = 0;

    /// An inactive alarm keeps the time it has gathered.
    virtual bool active() const { return mActive; }
    virtual void setActive(bool active) { mActive = active; }
    virtual TimeSpan delay() const { return mDelay; }
    virtual void setDelay(const TimeSpan& delay) { mDelay = delay; }
    virtual bool expired() const { return mExpired; }

    /// Starts again from zero, with the full count.
    virtual void reset();
    void update(TimeSpan& dt) override;

    /// How soon in the time of the clock that updates it the alarm triggers, after so many triggers that its
    /// owner knows to change nothing; infinity when it is inactive or spent.
    double clockTimeToTrigger(unsigned quietTriggers = 0) const;
    /// Whether each update asks the clock for the next (`Clock::needUpdateWithin`). An owner that knows
    /// which triggers change nothing asks for itself.
    void setAsksForUpdates(bool asks) { mAsksForUpdates = asks; }

protected:
    /// With `oncePerUpdate`, or without a delay, it does not catch up.
    explicit Alarm(const TimeSpan& delay, unsigned triggerCount = 1, bool oncePerUpdate = false);

    virtual void trigger(const TimeSpan& /*delay*/) {}
    /// Called after the last trigger of a limited count.
    virtual void expire() {}

private:
    bool isLimited() const { return mTriggerCount != UNLIMITED; }

    TimeSpan mDelay;
    double mStepper = 0;
    unsigned mTriggerCount;
    unsigned mTriggersRemaining;
    bool mOncePerUpdate;
    bool mActive = true;
    bool mExpired = false;
    bool mAsksForUpdates = true;
    /// The root clock's update in which it was last updated, and how often in that one.
    std::uint64_t mUpdate = 0;
    unsigned mUpdatesInOne = 0;
};

} // namespace brax
