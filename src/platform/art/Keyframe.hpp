#pragma once

#include <span>

#include "platform/geom/ColorTransform.hpp"
#include "platform/geom/Matrix.hpp"

namespace platform {

/// The shape of the way from one key to the next.
enum class KeyEase { LINEAR, IN, OUT, IN_OUT, BACK, BOUNCE, HOLD };

/// The place and the colour that a timeline gives to a child on one frame.
struct Keyframe {
    int frame = 1;
    KeyEase ease = KeyEase::LINEAR;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    std::uint32_t tint = 0;
    double tintAmount = 0;
    bool visible = true;
};

/// What a child looks like on a frame.
struct Look {
    Matrix matrix;
    ColorTransform color;
    bool visible = true;
};

/// The look on any frame, between the keys, which are in frame order and at least one. The child scales
/// and turns about `pivot`.
Look lookAt(std::span<const Keyframe> keys, Point pivot, int frame);

} // namespace platform
