#include "platform/render/PixelRows.hpp"

#include <cstring>

namespace platform {

Tint Tint::of(const ColorTransform& c) {
    const auto narrow = [](double value) {
        return value > -1e3 && value < 1e3 ? static_cast<float>(value) : 0;
    };
    return {{narrow(c.redMultiplier), narrow(c.greenMultiplier), narrow(c.blueMultiplier)},
            {narrow(c.redOffset / 255), narrow(c.greenOffset / 255), narrow(c.blueOffset / 255)}};
}

Tint Tint::then(const Tint& next) const {
    Tint both;
    for (int i = 0; i < 3; ++i) {
        both.multipliers[i] = multipliers[i] * next.multipliers[i];
        both.offsets[i] = offsets[i] * next.multipliers[i] + next.offsets[i];
    }
    return both;
}

namespace rows {

namespace {

// Four pixels at a time, in the compiler's portable vector types.
using Quad = std::uint32_t __attribute__((vector_size(16)));
using Words = std::uint16_t __attribute__((vector_size(16)));
using Pairs = std::uint64_t __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));
using Floats = float __attribute__((vector_size(16)));

/// A quad with sixteen bits to a channel, so that products fit.
struct Wide {
    Words redBlue;
    Words alphaGreen;

    explicit Wide(Quad quad) : redBlue(Words(quad) & 0xFF), alphaGreen(Words(quad) >> 8) {}
    Wide(Words redBlue, Words alphaGreen) : redBlue(redBlue), alphaGreen(alphaGreen) {}
    Quad narrow() const { return Quad(redBlue | alphaGreen << 8); }
};

/// One number to a pixel, in both of its words.
inline Words spread(Quad values) {
    return Words(values | values << 16);
}

/// Each channel times `factor` / 255, rounded.
inline Quad scaled(Quad quad, Words factor) {
    const auto scale = [&](Words channels) {
        const Words product = channels * factor + 128;
        return (product + (product >> 8)) >> 8;
    };
    const Wide wide(quad);
    return Wide(scale(wide.redBlue), scale(wide.alphaGreen)).narrow();
}

inline Quad over(Quad top, Quad bottom) {
    return top + scaled(bottom, spread(~top >> 24));
}

/// `weight` is the share of `b`, in 256ths.
inline Wide mixed(const Wide& a, const Wide& b, Words weight) {
    // The difference may wrap; the sum does not.
    const auto mix = [&](Words from, Words to) { return ((from << 8) + (to - from) * weight) >> 8; };
    return {mix(a.redBlue, b.redBlue), mix(a.alphaGreen, b.alphaGreen)};
}

/// Replaces the target's pixels by `function(source, target)`.
template <class Function>
inline void combine(Pixel* target, const Pixel* source, int count, Function function) {
    for (; count >= 4; count -= 4, source += 4, target += 4) {
        Quad from, to;
        std::memcpy(&from, source, sizeof from);
        std::memcpy(&to, target, sizeof to);
        to = function(from, to);
        std::memcpy(target, &to, sizeof to);
    }
    if (count <= 0) return;
    const int second = count / 2;
    const int third = count - 1;
    const Quad to = function(Quad{source[0], source[second], source[third]},
                             Quad{target[0], target[second], target[third]});
    target[0] = to[0];
    target[second] = to[1];
    target[third] = to[2];
}

inline std::uint64_t pairAt(const Pixel* pixels) {
    std::uint64_t pair;
    std::memcpy(&pair, pixels, sizeof pair);
    return pair;
}

/// Between each of four pixels and its right neighbour.
inline Wide across(const Pixel* const (&at)[4], int offset, Words weight) {
    const Quad first = Quad(Pairs{pairAt(at[0] + offset), pairAt(at[1] + offset)});
    const Quad second = Quad(Pairs{pairAt(at[2] + offset), pairAt(at[3] + offset)});
    return mixed(Wide(__builtin_shufflevector(first, second, 0, 2, 4, 6)),
                 Wide(__builtin_shufflevector(first, second, 1, 3, 5, 7)), weight);
}

inline Quad interpolated(const Pixel* const (&at)[4], int stride, Quad x, Quad y) {
    const Words weight = spread(x >> 8 & 0xFF);
    return mixed(across(at, 0, weight), across(at, stride, weight), spread(y >> 8 & 0xFF)).narrow();
}

} // namespace

void fill(Pixel* target, int count, Pixel pixel) {
    combine(target, target, count, [=](Quad, Quad) { return Quad{} + pixel; });
}

void blend(Pixel* target, const Pixel* source, int count, int opacity) {
    if (opacity == OPAQUE) return combine(target, source, count, [](Quad a, Quad b) { return over(a, b); });
    const Words factor = Words{} + static_cast<std::uint16_t>(opacity);
    combine(target, source, count, [=](Quad top, Quad bottom) { return over(scaled(top, factor), bottom); });
}

void tint(Pixel* target, const Pixel* source, int count, const Tint& tint) {
    combine(target, source, count, [tint](Quad quad, Quad) {
        const Floats alpha = __builtin_convertvector(Ints(quad >> 24), Floats);
        const auto channel = [&](int index, int shift) {
            Floats value = __builtin_convertvector(Ints(quad >> shift & 0xFF), Floats);
            value = value * tint.multipliers[index] + alpha * tint.offsets[index] + 0.5f;
            value = value > 0 ? value : 0;
            value = value < alpha ? value : alpha;
            return Quad(__builtin_convertvector(value, Ints)) << shift;
        };
        return (quad & 0xFF000000) | channel(0, 16) | channel(1, 8) | channel(2, 0);
    });
}

void mask(Pixel* target, const Pixel* mask, int count) {
    combine(target, mask, count, [](Quad cover, Quad quad) { return scaled(quad, spread(cover >> 24)); });
}

void sample(Pixel* target, const Bitmap& bitmap, Fixed from, Fixed step, int count) {
    const Pixel* pixels = bitmap.row(0);
    const int stride = bitmap.width();
    // Unsigned, because the steps beyond the last place may wrap.
    std::uint32_t x = from.x, y = from.y;
    const std::uint32_t dx = step.x, dy = step.y;
    const auto next = [&] {
        const Pixel* at = pixels + (y >> 16) * stride + (x >> 16);
        x += dx;
        y += dy;
        return at;
    };

    Quad xs = x + Quad{0, 1, 2, 3} * dx;
    Quad ys = y + Quad{0, 1, 2, 3} * dy;
    for (; count >= 4; count -= 4, target += 4, xs += 4 * dx, ys += 4 * dy) {
        const Quad quad = interpolated({next(), next(), next(), next()}, stride, xs, ys);
        std::memcpy(target, &quad, sizeof quad);
    }
    if (count <= 0) return;
    const Quad quad = interpolated({next(), count > 1 ? next() : pixels, count > 2 ? next() : pixels, pixels},
                                   stride, xs, ys);
    for (int i = 0; i < count; ++i) target[i] = quad[i];
}

} // namespace rows

} // namespace platform
