#pragma once

#include <cstdint>

#include "platform/geom/Point.hpp"

namespace platform {

/// An effect on a display object's whole picture. Lengths are in the object's own units.
struct Filter {
    enum class Kind { BLUR, GLOW, SHADOW };

    Kind kind = Kind::BLUR;
    double radius = 4;
    std::uint32_t color = 0; ///< of a glow or shadow, 0xRRGGBB
    double alpha = 1;        ///< of a glow or shadow
    Point offset;            ///< of a shadow

    friend bool operator==(const Filter&, const Filter&) = default;
};

} // namespace platform
