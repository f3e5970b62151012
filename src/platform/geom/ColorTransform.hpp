#pragma once

#include <cstdint>

namespace platform {

/// A change of colour: each channel, from 0 to 255, is multiplied and then has its offset added.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    /// Makes everything the flat colour 0xRRGGBB, leaving alpha alone.
    void setColor(std::uint32_t rgb) {
        redMultiplier = greenMultiplier = blueMultiplier = 0;
        redOffset = (rgb >> 16) & 0xFF;
        greenOffset = (rgb >> 8) & 0xFF;
        blueOffset = rgb & 0xFF;
    }

    /// This change followed by `next`.
    ColorTransform then(const ColorTransform& next) const {
        return {redMultiplier * next.redMultiplier,
                greenMultiplier * next.greenMultiplier,
                blueMultiplier * next.blueMultiplier,
                alphaMultiplier * next.alphaMultiplier,
                redOffset * next.redMultiplier + next.redOffset,
                greenOffset * next.greenMultiplier + next.greenOffset,
                blueOffset * next.blueMultiplier + next.blueOffset,
                alphaOffset * next.alphaMultiplier + next.alphaOffset};
    }

    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

} // namespace platform
