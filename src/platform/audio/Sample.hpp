#pragma once

namespace platform {

/// One instant of stereo sound; full scale is -1 to 1.
struct Sample {
    float left = 0;
    float right = 0;

    friend bool operator==(const Sample&, const Sample&) = default;
};

} // namespace platform
