#include "platform/render/PixelRows.hpp"

#include <cstring>

// Each loop is compiled twice, and the program takes the wider one where the processor has it. Clang refuses
// the narrow copy, whose helpers pass wide vectors by value, so its builds (the fuzzer's) have one copy.
#if defined(__x86_64__) && !defined(__clang__)
#define INNER_LOOP __attribute__((target_clones("avx2", "default"), flatten))
#else
#define INNER_LOOP
#endif

// No vector leaves this file, so it does not matter how one would be passed.
#pragma GCC diagnostic ignored "-Wpsabi"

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

// Eight pixels at a time, in the compiler's portable vector types.
constexpr int LANES = 8;
using Pixels = std::uint32_t __attribute__((vector_size(32)));
using Words = std::uint16_t __attribute__((vector_size(32)));
using Pairs = std::uint64_t __attribute__((vector_size(32)));
using Ints = std::int32_t __attribute__((vector_size(32)));
using Floats = float __attribute__((vector_size(32)));

constexpr Pixels LANE_NUMBERS{0, 1, 2, 3, 4, 5, 6, 7};

/// Pixels with sixteen bits to a channel, so that products fit.
struct Wide {
    Words redBlue;
    Words alphaGreen;

    explicit Wide(const Pixels& pixels) : redBlue(Words(pixels) & 0xFF), alphaGreen(Words(pixels) >> 8) {}
    Wide(const Words& redBlue, const Words& alphaGreen) : redBlue(redBlue), alphaGreen(alphaGreen) {}
    Pixels narrow() const { return Pixels(redBlue | alphaGreen << 8); }
};

template <class T>
inline T load(const Pixel* pixels) {
    T value;
    std::memcpy(&value, pixels, sizeof value);
    return value;
}

inline void store(Pixel* target, const Pixels& pixels) {
    std::memcpy(target, &pixels, sizeof pixels);
}

/// One number to a pixel, in both of its words.
inline Words spread(const Pixels& values) {
    return Words(values | values << 16);
}

/// Each channel times `factor` / 255, rounded.
inline Pixels scaled(const Pixels& pixels, const Words& factor) {
    const Wide wide(pixels);
    const Words redBlue = wide.redBlue * factor + 128;
    const Words alphaGreen = wide.alphaGreen * factor + 128;
    return Pixels((redBlue + (redBlue >> 8)) >> 8 | ((alphaGreen + (alphaGreen >> 8)) & 0xFF00));
}

inline Pixels over(const Pixels& top, const Pixels& bottom) {
    return top + scaled(bottom, spread(~top >> 24));
}

/// `weight` is the share of `b`, in 256ths.
inline Wide mixed(const Wide& a, const Wide& b, const Words& weight) {
    // The difference may wrap; the sum does not.
    return {((a.redBlue << 8) + (b.redBlue - a.redBlue) * weight) >> 8,
            ((a.alphaGreen << 8) + (b.alphaGreen - a.alphaGreen) * weight) >> 8};
}

/// Replaces the target's pixels by `function(source, target)`.
template <class Function>
inline void combine(Pixel* target, const Pixel* source, int count, Function function) {
    if (count < LANES) {
        Pixels from{}, to{};
        for (int i = 0; i < count; ++i) from[i] = source[i], to[i] = target[i];
        to = function(from, to);
        for (int i = 0; i < count; ++i) target[i] = to[i];
        return;
    }
    // The last eight overlap those before, so they are worked out before anything is written.
    const int last = count - LANES;
    const Pixels end = function(load<Pixels>(source + last), load<Pixels>(target + last));
    for (int i = 0; i < last; i += LANES)
        store(target + i, function(load<Pixels>(source + i), load<Pixels>(target + i)));
    store(target + last, end);
}

/// Between each of eight pixels and its right neighbour.
inline Wide across(const Pixel* pixels, const Pixels& at, const Words& weight) {
    const auto pair = [&](int lane) { return load<std::uint64_t>(pixels + at[lane]); };
    const Pixels first = Pixels(Pairs{pair(0), pair(1), pair(4), pair(5)});
    const Pixels second = Pixels(Pairs{pair(2), pair(3), pair(6), pair(7)});
    return mixed(Wide(__builtin_shufflevector(first, second, 0, 2, 8, 10, 4, 6, 12, 14)),
                 Wide(__builtin_shufflevector(first, second, 1, 3, 9, 11, 5, 7, 13, 15)), weight);
}

/// The same, and far quicker, for pixels among the first sixteen. It reads seventeen.
inline Wide acrossNear(const Pixel* pixels, const Pixels& at, const Words& weight) {
#ifdef __clang__
    return across(pixels, at, weight);
#else
    const auto pick = [&](const Pixel* from) {
        return Wide(__builtin_shuffle(load<Pixels>(from), load<Pixels>(from + LANES), at));
    };
    return mixed(pick(pixels), pick(pixels + 1), weight);
#endif
}

inline Words fractionOf(const Pixels& places) {
    return spread(places >> 8 & 0xFF);
}

/// Sets the target's pixels to `function(their indexes)`.
template <class Function>
inline void generate(Pixel* target, int count, Function function) {
    if (count < LANES) {
        // The lanes beyond the end go back to the first.
        const Pixels pixels = function(Ints(LANE_NUMBERS) & (Ints(LANE_NUMBERS) - count) >> 31);
        for (int i = 0; i < count; ++i) target[i] = pixels[i];
        return;
    }
    for (int i = 0; i < count; i += LANES) {
        const int first = std::min(i, count - LANES);
        store(target + first, function(Ints(LANE_NUMBERS) + first));
    }
}

} // namespace

INNER_LOOP void fill(Pixel* target, int count, Pixel pixel) {
    combine(target, target, count, [=](const Pixels&, const Pixels&) { return Pixels{} + pixel; });
}

INNER_LOOP void blend(Pixel* target, const Pixel* source, int count, int opacity) {
    if (opacity == OPAQUE)
        return combine(target, source, count, [](const Pixels& a, const Pixels& b) { return over(a, b); });
    const Words factor = Words{} + static_cast<std::uint16_t>(opacity);
    combine(target, source, count,
            [&](const Pixels& top, const Pixels& bottom) { return over(scaled(top, factor), bottom); });
}

INNER_LOOP void cover(Pixel* target, int count, Pixel color, int opacity) {
    const Pixels top = scaled(Pixels{} + color, Words{} + static_cast<std::uint16_t>(opacity));
    if (top[0] >> 24 == OPAQUE)
        combine(target, target, count, [&](const Pixels&, const Pixels&) { return top; });
    else if (top[0] != 0)
        combine(target, target, count,
                [&](const Pixels&, const Pixels& bottom) { return over(top, bottom); });
}

INNER_LOOP void tint(Pixel* target, const Pixel* source, int count, const Tint& tint) {
    combine(target, source, count, [tint](const Pixels& pixels, const Pixels&) {
        const Floats alpha = __builtin_convertvector(Ints(pixels >> 24), Floats);
        const auto channel = [&](int index, int shift) {
            Floats value = __builtin_convertvector(Ints(pixels >> shift & 0xFF), Floats);
            value = value * tint.multipliers[index] + alpha * tint.offsets[index] + 0.5f;
            // Clamped by the sign bits, since comparisons of vectors wider than the processor's are slow.
            Ints whole = __builtin_convertvector(value, Ints);
            whole &= ~(whole >> 31);
            const Ints spare = Ints(pixels >> 24) - whole;
            return Pixels(whole + (spare & spare >> 31)) << shift;
        };
        return (pixels & 0xFF000000) | channel(0, 16) | channel(1, 8) | channel(2, 0);
    });
}

INNER_LOOP void mask(Pixel* target, const Pixel* mask, int count) {
    combine(target, mask, count,
            [](const Pixels& cover, const Pixels& pixels) { return scaled(pixels, spread(cover >> 24)); });
}

INNER_LOOP void sample(Pixel* target, const Bitmap& bitmap, Fixed from, Fixed step, int count) {
    const int stride = bitmap.width();
    const Pixel* row = bitmap.row(from.y >> 16);
    const int rightmost = std::max(from.x, from.x + step.x * (count - 1)) >> 16;
    const bool isNear = step.y == 0 && std::abs(step.x) <= 2 << 16 && count >= LANES &&
                        bitmap.row(bitmap.height()) - row > stride + rightmost + 2 * LANES;
    if (isNear) {
        const Words down = fractionOf(Pixels{} + static_cast<Pixel>(from.y));
        return generate(target, count, [&](const Ints& index) {
            const Pixels x = Pixels(index * step.x + from.x);
            const Pixel leftmost = (step.x < 0 ? x[LANES - 1] : x[0]) >> 16;
            const Pixels at = (x >> 16) - leftmost;
            return mixed(acrossNear(row + leftmost, at, fractionOf(x)),
                         acrossNear(row + leftmost + stride, at, fractionOf(x)), down)
                .narrow();
        });
    }
    generate(target, count, [&](const Ints& index) {
        const Pixels x = Pixels(index * step.x + from.x);
        const Pixels y = Pixels(index * step.y + from.y);
        const Pixels at = (y >> 16) * static_cast<Pixel>(stride) + (x >> 16);
        return mixed(across(bitmap.row(0), at, fractionOf(x)), across(bitmap.row(1), at, fractionOf(x)),
                     fractionOf(y))
            .narrow();
    });
}

} // namespace rows

} // namespace platform
