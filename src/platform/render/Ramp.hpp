#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

/// One coordinate of a resampled raster as a function of the target's pixel, in 65536ths. Whole numbers give
/// the same value wherever a row is entered.
struct Ramp {
    static constexpr std::int64_t ONE = 1 << 16;

    /// Of a row of the target.
    struct Columns {
        int begin;
        int end;

        bool isEmpty() const { return begin >= end; }
    };

    Ramp(double atOrigin, double perColumn, double perRow)
        : origin(std::llround((atOrigin - 0.5) * ONE)),
          across(std::llround(perColumn * ONE)),
          down(std::llround(perRow * ONE)) {}

    std::int64_t at(int x, int y) const { return origin + x * across + y * down; }

    /// Those of the columns at which the coordinate is at least `low` and less than `high`.
    Columns between(int low, int high, int y, Columns columns) const {
        const auto isInside = [&](int x) { return at(x, y) >= low * ONE && at(x, y) < high * ONE; };
        if (columns.isEmpty() || (isInside(columns.begin) && isInside(columns.end - 1))) return columns;
        if (across == 0) return {};

        const double step = static_cast<double>(across);
        const auto [from, to] = std::minmax({(low * ONE - at(0, y)) / step, (high * ONE - at(0, y)) / step});
        const auto confined = [&](double x) {
            return static_cast<int>(std::clamp<double>(x, columns.begin, columns.end));
        };
        Columns inside{confined(from), confined(to + 1)};
        while (!inside.isEmpty() && !isInside(inside.begin)) ++inside.begin;
        while (!inside.isEmpty() && !isInside(inside.end - 1)) --inside.end;
        return inside;
    }

    std::int64_t origin;
    std::int64_t across;
    std::int64_t down;
};

} // namespace platform
