#pragma once

#include <vector>

#include "platform/geom/Matrix.hpp"

namespace brax {

/// Operations on numbers and on the plane. Angles are in radians.
class MathUtils final {
    using Point = platform::Point;
    using Rectangle = platform::Rectangle;

public:
    static constexpr double TOLERANCE = 0.0001;

    MathUtils() = delete;

    /// `min` wins when it is above `max`.
    static double clamp(double v, double min, double max);
    /// Maps one range onto another, without clamping.
    static double normalizeLinearRange(double v, double inMin, double inMax, double outMin, double outMax);
    static double interpolate(double a, double b, double t) { return a + (b - a) * t; }
    static double interpolateFast(double a, double delta, double t) { return a + delta * t; }
    /// The reverse of `interpolate`.
    static double computeT(double a, double b, double v) { return (v - a) / (b - a); }
    static double midpoint(double a, double b) { return (a + b) / 2; }

    /// Cut, not rounded, to three decimals.
    static double round3(double v);
    /// Halves go upwards.
    static double roundToMultiple(double v, double multiple, double offset = 0);
    static double toNextMultiple(double v, double multiple, double offset = 0);
    static double toPreviousMultiple(double v, double multiple, double offset = 0);

    /// Uniform in [min, max).
    static double random(double min, double max);
    /// From `min` to `max`, which are each drawn half as often as the numbers between them.
    static int randInt(int min, int max);

    static bool equals(double a, double b, double tolerance = TOLERANCE);
    static bool pointsAreEqual(Point p, Point q, double tolerance = TOLERANCE);

    static Point rotatePoint(Point p, double angle);
    static double angle(Point p) { return std::atan2(p.y, p.x); }
    static double dotP(Point p, Point q) { return p.x * q.x + p.y * q.y; }
    /// How far `p` reaches along `onto`.
    static double project(Point p, Point onto);
    static Point scale(Point p, double factor) { return p * factor; }
    static Point scalePoint(Point p, double factor) { return p * factor; }
    static bool isPerpendicular(Point p, Point q);
    static double getRotation(const platform::Matrix& matrix) { return std::asin(matrix.b); }

    static Point getRectCenter(const Rectangle& rectangle) { return rectangle.centre(); }
    /// The smallest rectangle around the points; fails without any.
    static Rectangle getBounds(const std::vector<Point>& points);

    static double distance(double x1, double y1, double x2, double y2);
    static double distanceSquared(double x1, double y1, double x2, double y2);

    static double bytesToMB(double bytes) { return bytes / 1048576; }
    static double radToDeg(double radians);
    static double degToRad(double degrees);
};

} // namespace brax
