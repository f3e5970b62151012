#pragma once

#include <array>

#include "brax/sim/Clock.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace brax {

/// A clock driven by the per-frame event of a source, which it does not own. A frame that took longer than
/// the threshold is dropped, so that the game does not leap after a stall.
class EnterFrameClock : public Clock {
public:
    static constexpr std::size_t TIME_HISTORY_LENGTH = 10;
    static constexpr double ONE_OVER_TIME_HISTORY_LENGTH = 0.1;

    explicit EnterFrameClock(platform::EventDispatcher* eventSource, int skipUpdateThresholdMs = 1000,
                             bool isRoot = false);

    virtual void setSkipUpdateThresholdMs(int threshold) { mSkipUpdateThreshold = threshold; }
    double avgMs() const override;

    void start() override;
    void stop() override;
    void dispose() override;

private:
    void onEnterFrame();
    void recordUpdateTime(double milliseconds);

    static inline std::array<double, TIME_HISTORY_LENGTH> sDtHistory{};
    static inline std::size_t sDtSlot = 0;

    platform::EventDispatcher* mEventSource;
    platform::OwnerRef mEventSourceLife;
    int mSkipUpdateThreshold;
    double mLastUpdate = 0;
};

} // namespace brax
