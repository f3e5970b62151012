/*
 * Gathers frame counts and processor time in `mPeriod`, and turns them into text and a bar once
 * the period is long enough. `begin` starts afresh each time the overlay is put on the stage, so
 * time spent off it is not measured. After that, `measureFrame` does the work on every
 * ENTER_FRAME.
 */
#include "platform/console/Profiler.hpp"

#include <fmt/format.h>

#include "platform/runtime/ProcessUsage.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/text/TextField.hpp"

namespace platform {

namespace {

// The shortest time between readings; a reading falls on the first frame that reaches it.
constexpr double READING_MS = 250;

double now() {
    return Runtime::current().host().now();
}

} // namespace

void Profiler::setUp() {
    MovieClip::setUp();
    setMouseInput(false);
    addEventListener(Event::ADDED_TO_STAGE, this, &Profiler::begin);
    addEventListener(Event::ENTER_FRAME, this, &Profiler::measureFrame);
}

void Profiler::begin() {
    mPeriod = {.start = now()};
    mProcessorTime = threadProcessorTime();
    keepToCorner();
}

void Profiler::measureFrame() {
    if (!stage()) return;
    keepToCorner();

    // The difference covers all the processor time that this thread used since the previous
    // frame's measurement, the overlay's own included.
    const double before = std::exchange(mProcessorTime, threadProcessorTime());
    ++mPeriod.frames;
    mPeriod.work += mProcessorTime - before;
    mPeriod.worstWork = std::max(mPeriod.worstWork, mProcessorTime - before);

    const double length = now() - mPeriod.start;
    // Past this line `length` is at least `READING_MS` and `frames` at least 1, so the divisions
    // in `showReading` never meet a zero.
    if (length < READING_MS) return;
    showReading(length);
    mPeriod = {.start = now()};
}

void Profiler::showReading(double length) {
    const auto show = [this](std::string_view field, std::string text) {
        child<TextField>(field).setText(std::move(text));
    };
    // 15 frames in 250 ms give 15 * 1000 / 250 = 60 fps.
    show("rate_txt", fmt::format("{:.0f} fps", mPeriod.frames * 1000 / length));
    show("work_txt", fmt::format("{:.1f} / {:.1f} ms", mPeriod.work / mPeriod.frames, mPeriod.worstWork));
    show("memory_txt", fmt::format("{:.0f} MB", residentMegabytes()));
    show("objects_txt", std::to_string(Object::liveCount()));
    // The load is the share of a frame's time at the stage's frame rate: 10 ms at 60 frames a
    // second is 0.6.
    addBar(mPeriod.worstWork * stage()->frameRate() / 1000);
}

void Profiler::addBar(double load) {
    constexpr double LOWEST = 0.04;
    const auto& bars = clip("graph_mc").children();
    // Each bar takes the height of its right-hand neighbour in the list, and the last takes the
    // new load. The loop has to run upwards, so that `bars[i + 1]` still has its old height when
    // it is read. A load of 1.5 is drawn at full height, and an idle one at `LOWEST`.
    for (std::size_t i = 0; i < bars.size(); ++i)
        bars[i]->setScaleY(i + 1 < bars.size() ? bars[i + 1]->scaleY() : std::clamp(load, LOWEST, 1.0));
}

void Profiler::keepToCorner() {
    const double width = stage()->stageWidth();
    const double height = stage()->stageHeight();
    // The smaller ratio keeps the overlay's proportions when the stage has another shape than the
    // authored one.
    const double scale = std::min(width / Stage::AUTHORED_WIDTH, height / Stage::AUTHORED_HEIGHT);
    // The clip's origin lands on the top right corner, so the art has to lie to the left of its
    // origin to be seen.
    setMatrix({scale, 0, 0, scale, width, 0});
}

} // namespace platform
