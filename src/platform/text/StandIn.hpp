#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/geom/Point.hpp"

namespace platform {

class Canvas;

/// A sign that chemistry or the instructions need and the typeface lacks, made of strokes in its style.
/// Lengths are shares of the font size, from the start of the baseline.
struct StandIn {
    std::string_view character;
    double width;
    double weight;
    std::vector<std::vector<Point>> strokes;

    static std::span<const StandIn> all();

    void paint(Canvas& canvas, Point origin, double size) const;
};

} // namespace platform
