#pragma once

#include <string>

namespace zolt {

/// How a wall lies: along the top or bottom edge of a cell, or along its left or right edge.
struct Orientation {
    static inline const std::string HORIZ = "horizontal";
    static inline const std::string VERT = "vertical";
};

} // namespace zolt
