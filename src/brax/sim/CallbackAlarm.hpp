/*
 * Forwards the trigger and expire hooks of Alarm to stored callbacks, while Alarm::update alone
 * decides when they run.
 */
#pragma once

#include "brax/sim/Alarm.hpp"

namespace brax {

/// An alarm that calls functions: `CallbackAlarm(delay, {this, &Clip::step}, {}, Alarm::UNLIMITED)`.
class CallbackAlarm : public Alarm {
public:
    // The count defaults to one, so a repeating alarm has to pass a higher one or
    // Alarm::UNLIMITED.
    explicit CallbackAlarm(const TimeSpan& delay, Callback<const TimeSpan&> triggerFunc = {},
                           Callback<> expireFunc = {}, unsigned triggerCount = 1, bool oncePerUpdate = false)
        : Alarm(delay, triggerCount, oncePerUpdate),
          mTriggerFunc(std::move(triggerFunc)),
          mExpireFunc(std::move(expireFunc)) {}

protected:
    void trigger(const TimeSpan& delay) override { mTriggerFunc(delay); }
    // Runs in the same update as the last trigger, after it.
    void expire() override { mExpireFunc(); }

private:
    Callback<const TimeSpan&> mTriggerFunc;
    Callback<> mExpireFunc;
};

} // namespace brax
