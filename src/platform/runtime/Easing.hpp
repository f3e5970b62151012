#pragma once

/// Easing functions. Each gives the value at time `t` of a change by `c` from `b` that lasts `d`.
namespace platform::easing {

constexpr double linear(double t, double b, double c, double d) {
    return c * t / d + b;
}

/// Quintic: starts slowly.
constexpr double strongEaseIn(double t, double b, double c, double d) {
    const double x = t / d;
    return b + c * x * x * x * x * x;
}

/// Quintic: starts fast and settles gently.
constexpr double strongEaseOut(double t, double b, double c, double d) {
    return b + c * (1 - strongEaseIn(d - t, 0, 1, d));
}

} // namespace platform::easing
