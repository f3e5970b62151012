#pragma once

#include <algorithm>

namespace platform {

/// How loud a sound is, and how much of each of its sides reaches each speaker.
struct SoundTransform {
    explicit SoundTransform(double volume = 1, double pan = 0) : volume(volume) { setPan(pan); }

    /// 0 is silent, 1 is full, more amplifies.
    double volume;
    double leftToLeft = 1;
    double leftToRight = 0;
    double rightToLeft = 0;
    double rightToRight = 1;

    /// From -1 (left) to 1 (right). Setting it sets the four gains.
    double pan() const { return rightToRight - leftToLeft; }
    void setPan(double pan) {
        leftToLeft = std::clamp(1 - pan, 0.0, 1.0);
        rightToRight = std::clamp(1 + pan, 0.0, 1.0);
        leftToRight = rightToLeft = 0;
    }

    friend bool operator==(const SoundTransform&, const SoundTransform&) = default;
};

} // namespace platform
