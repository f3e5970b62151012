/*
 * Does arithmetic on numbers and points. Range mapping and random draws build on interpolate, and
 * comparisons go through equals with its absolute tolerance. Divisors are mostly not checked: a
 * multiple of zero or an input range of no width divides by zero.
 */
#include "brax/math/MathUtils.hpp"

#include <numbers>

#include "brax/Base.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/data/Random.hpp"

namespace brax {

using platform::Point;
using platform::Rectangle;

namespace {

// Halves go up for negative numbers too: -2.5 gives -2, where std::round gives -3.
double roundHalfUp(double v) {
    const double below = std::floor(v);
    return v - below < 0.5 ? below : below + 1;
}

} // namespace

double MathUtils::clamp(double v, double min, double max) {
    return std::max(std::min(v, max), min);
}

// 5 in 0 to 10 has t = 0.5 and maps onto 100 to 200 as 150; 12 gives 220.
double MathUtils::normalizeLinearRange(double v, double inMin, double inMax, double outMin, double outMax) {
    return interpolate(outMin, outMax, computeT(inMin, inMax, v));
}

double MathUtils::round3(double v) {
    return platform::toInt32(v * 1000) / 1000.0;
}

double MathUtils::roundToMultiple(double v, double multiple, double offset) {
    return roundHalfUp((v - offset) / multiple) * multiple + offset;
}

// A value that is already a multiple stays: with a multiple of 5, 10 gives 10 and 11 gives 15.
double MathUtils::toNextMultiple(double v, double multiple, double offset) {
    return std::ceil((v - offset) / multiple) * multiple + offset;
}

double MathUtils::toPreviousMultiple(double v, double multiple, double offset) {
    return std::floor((v - offset) / multiple) * multiple + offset;
}

double MathUtils::random(double min, double max) {
    return interpolate(min, max, platform::Random::next());
}

// For 1 to 3 the draw lies in [1, 3): 1 takes [1, 1.5), 2 takes [1.5, 2.5) and 3 takes [2.5, 3).
int MathUtils::randInt(int min, int max) {
    return static_cast<int>(roundHalfUp(random(min, max)));
}

bool MathUtils::equals(double a, double b, double tolerance) {
    return std::abs(a - b) <= tolerance;
}

bool MathUtils::pointsAreEqual(Point p, Point q, double tolerance) {
    return equals(p.x, q.x, tolerance) && equals(p.y, q.y, tolerance);
}

Point MathUtils::rotatePoint(Point p, double angle) {
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {cos * p.x - sin * p.y, sin * p.x + cos * p.y};
}

// Negative when `p` points away from `onto`; an `onto` of length zero gives 0 instead of a
// division by zero.
double MathUtils::project(Point p, Point onto) {
    return onto.length() > 0 ? dotP(p, onto) / onto.length() : 0;
}

bool MathUtils::isPerpendicular(Point p, Point q) {
    // Pairs along the axes need their own test: the slopes of (2, 0) and (0, 3) multiply to 0
    // times infinity, which is NaN and equals nothing.
    if ((equals(p.x, 0) && equals(q.y, 0)) || (equals(q.x, 0) && equals(p.y, 0))) return true;
    return equals((p.y / p.x) * (q.y / q.x), -1);
}

Rectangle MathUtils::getBounds(const std::vector<Point>& points) {
    // minmax must not be given an empty range.
    if (points.empty()) throw Error("getBounds -- No points provided.");
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return Rectangle::fromEdges(left.x, top.y, right.x, bottom.y);
}

double MathUtils::distance(double x1, double y1, double x2, double y2) {
    return std::sqrt(distanceSquared(x1, y1, x2, y2));
}

double MathUtils::distanceSquared(double x1, double y1, double x2, double y2) {
    const Point offset{x2 - x1, y2 - y1};
    return dotP(offset, offset);
}

double MathUtils::radToDeg(double radians) {
    return radians * 180 / std::numbers::pi;
}

double MathUtils::degToRad(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace brax
