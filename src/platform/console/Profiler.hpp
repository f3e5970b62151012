#pragma once

#include "platform/display/MovieClip.hpp"

namespace platform {

/// An overlay that measures the running program: its frame rate, the processor time of a frame, its memory
/// and its objects. It measures only while it is on the stage, and keeps to the stage's top right corner.
///
/// Its art has the texts `rate_txt`, `work_txt`, `memory_txt` and `objects_txt`. The clips in `graph_mc` are
/// the bars of the latest readings: at full height, a frame's work has taken all of the frame's time.
class Profiler final : public MovieClip {
protected:
    void setUp() override;

private:
    /// The frames since the last reading. Times are in milliseconds.
    struct Period {
        double start = 0;
        int frames = 0;
        double work = 0;
        double worstWork = 0;
    };

    void begin();
    void measureFrame();
    void showReading(double length);
    void addBar(double load);
    void keepToCorner();

    Period mPeriod;
    double mProcessorTime = 0;
};

} // namespace platform
