/*
 * Measures frames by hooking into the host's present callback, which paints and then notes the
 * thread's time since the previous frame ended.
 */
#include "bench/FrameMeter.hpp"

#include <ctime>

namespace tools {

namespace {

double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

} // namespace

FrameMeter::FrameMeter(platform::HeadlessHost& host) : mHost(host) {
    host.resize(1920, 1080);
    host.onPresent = [this] {
        mHost.paint();
        const double now = threadMilliseconds();
        // The end of one frame becomes the start of the next, so the times leave no gap between
        // frames.
        mTimes.push_back(now - std::exchange(mFrameStart, now));
    };
}

std::vector<double> FrameMeter::measure(const std::function<void()>& action) {
    mTimes.clear();
    mFrameStart = threadMilliseconds();
    action();
    mHost.runFrames(1);
    return mTimes;
}

} // namespace tools
