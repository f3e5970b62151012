#pragma once

#include "platform/hosts/headless/HeadlessHost.hpp"

namespace tools {

/// Paints every frame of a headless game at 1920 by 1080, and times whole frames: input, logic and painting.
/// It counts the processor time of its own thread, so that other programs disturb it little.
class FrameMeter {
public:
    explicit FrameMeter(platform::HeadlessHost& host);
    ~FrameMeter() { mHost.onPresent = nullptr; }

    /// The milliseconds of each frame that runs during the action, and of the one that shows its last effect.
    std::vector<double> measure(const std::function<void()>& action);

private:
    platform::HeadlessHost& mHost;
    double mFrameStart = 0;
    std::vector<double> mTimes;
};

} // namespace tools
