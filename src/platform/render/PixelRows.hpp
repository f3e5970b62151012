#pragma once

#include <array>

#include "platform/geom/ColorTransform.hpp"
#include "platform/render/Bitmap.hpp"

namespace platform {

/// The part of a colour transform that concerns red, green and blue.
struct Tint {
    std::array<float, 3> multipliers{1, 1, 1};
    /// From -1 to 1.
    std::array<float, 3> offsets{};

    static Tint of(const ColorTransform& color);
    /// This change followed by `next`.
    Tint then(const Tint& next) const;

    friend bool operator==(const Tint&, const Tint&) = default;
};

/// The innermost loops of drawing. A pixel's result never depends on where its row starts or ends.
namespace rows {

constexpr int OPAQUE = 255;

/// A place in a bitmap or a step through it, in 65536ths of a pixel.
struct Fixed {
    std::int32_t x;
    std::int32_t y;
};

void fill(Pixel* target, int count, Pixel pixel);
/// Lays `source` over `target`, at an opacity from 0 to `OPAQUE`.
void blend(Pixel* target, const Pixel* source, int count, int opacity = OPAQUE);
/// Lays one colour over `target`, as `blend` would a row of it.
void cover(Pixel* target, int count, Pixel color, int opacity);
/// Writes `source` to `target` in other colours; the two may be the same.
void tint(Pixel* target, const Pixel* source, int count, const Tint& tint);
/// Multiplies `target` by the alpha of `mask`.
void mask(Pixel* target, const Pixel* mask, int count);
/// Interpolates the bitmap at places along a line; each must have a pixel to its right and below it.
void sample(Pixel* target, const Bitmap& bitmap, Fixed from, Fixed step, int count);

} // namespace rows

} // namespace platform
