/*
 * Works out a child's look on a frame by blending the keys on either side of it. `lookAt` picks
 * the two keys, `eased` bends the fraction of the way between them by the earlier key's ease, and
 * that one fraction drives both the matrix and the colour.
 */
#include "platform/art/Keyframe.hpp"

#include <numbers>

namespace platform {

namespace {

double bounce(double t) {
    // 7.5625 is 2.75 squared, so each arc ends at 1, where the next begins: at t = 2 / 2.75 the
    // second gives 0.75 + 0.5 * 0.5 = 1.
    const auto arc = [t](double middle, double height) {
        return height + 7.5625 * (t - middle / 2.75) * (t - middle / 2.75);
    };
    if (t < 1 / 2.75) return arc(0, 0);
    if (t < 2 / 2.75) return arc(1.5, 0.75);
    return t < 2.5 / 2.75 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

double eased(KeyEase ease, double t) {
    const double rest = 1 - t;
    switch (ease) {
        case KeyEase::LINEAR:
            return t;
        case KeyEase::IN:
            return t * t;
        case KeyEase::OUT:
            return 1 - rest * rest;
        case KeyEase::IN_OUT:
            return t < 0.5 ? 2 * t * t : 1 - 2 * rest * rest;
        case KeyEase::BACK:
            // Overshoots before it settles: at t = 0.5 it gives about 1.088.
            return 1 + rest * rest * (1.70158 - 2.70158 * rest);
        case KeyEase::BOUNCE:
            return bounce(t);
        case KeyEase::HOLD:
            return 0;
    }
    return t;
}

Matrix matrixBetween(const Keyframe& from, const Keyframe& to, double t, Point pivot) {
    const auto mix = [&](double Keyframe::*part) { return from.*part + (to.*part - from.*part) * t; };
    const double angle = mix(&Keyframe::rotation) * std::numbers::pi / 180;
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    const double scaleX = mix(&Keyframe::scaleX);
    const double scaleY = mix(&Keyframe::scaleY);

    Matrix matrix{scaleX * cos, scaleX * sin, -scaleY * sin, scaleY * cos};
    // The translation makes up for how far scaling and turning move the pivot. With pivot (10, 0)
    // and a quarter turn the drift is (-10, 10), so `tx` is x + 10 and the pivot still lands on (x
    // + 10, y).
    const Point drift = matrix.transformPoint(pivot) - pivot;
    matrix.tx = mix(&Keyframe::x) - drift.x;
    matrix.ty = mix(&Keyframe::y) - drift.y;
    return matrix;
}

ColorTransform colorBetween(const Keyframe& from, const Keyframe& to, double t) {
    // An ease that overshoots must not take a colour out of range.
    const auto mix = [t = std::clamp(t, 0.0, 1.0)](double a, double b) { return a + (b - a) * t; };
    const auto offset = [&](int shift) {
        // Each channel is weighted by its own key's amount before mixing, so a key with amount 0
        // adds no tint.
        return mix(((from.tint >> shift) & 0xFF) * from.tintAmount,
                   ((to.tint >> shift) & 0xFF) * to.tintAmount);
    };
    const double kept = 1 - mix(from.tintAmount, to.tintAmount);
    return {kept, kept, kept, mix(from.alpha, to.alpha), offset(16), offset(8), offset(0)};
}

} // namespace

Look lookAt(std::span<const Keyframe> keys, Point pivot, int frame) {
    // Finds the first key after the frame. Before the first key and after the last, `from` and
    // `to` are the same key, which then holds. With keys on 1 and 11, frame 6 gives a fraction of
    // 0.5.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Keyframe::frame);
    const Keyframe& from = next == keys.begin() ? *next : next[-1];
    const Keyframe& to = next == keys.end() ? from : *next;
    const bool isBetween = frame > from.frame && frame < to.frame;
    const double t =
        isBetween ? eased(from.ease, (1.0 * frame - from.frame) / (1.0 * to.frame - from.frame)) : 0;
    return {matrixBetween(from, to, t, pivot), colorBetween(from, to, t), from.visible};
}

} // namespace platform
