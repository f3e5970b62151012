/*
 * Does arithmetic on rectangles by value, where any rectangle without a positive width and height
 * counts as empty.
 */
#pragma once

#include <algorithm>

#include "platform/geom/Point.hpp"

namespace platform {

/// An upright rectangle. It holds its left and top edges, not its right and bottom ones.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rectangle fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point bottomRight() const { return {right(), bottom()}; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    // Put as a negation so that a NaN size counts as empty too.
    bool isEmpty() const { return !(width > 0 && height > 0); }

    // The left and top edges belong to it, the right and bottom ones do not: from x 0 with width
    // 10, 0 is inside and 10 is not. Neighbours thus share no point.
    bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    Rectangle intersection(const Rectangle& other) const {
        // Rectangles that lie apart give a negative size: 0 to 10 and 20 to 30 make left 20, right
        // 10, width -10. That becomes the zero rectangle.
        const Rectangle common =
            fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                      std::min(bottom(), other.bottom()));
        return common.isEmpty() ? Rectangle{} : common;
    }

    bool intersects(const Rectangle& other) const { return !intersection(other).isEmpty(); }

    /// The smallest rectangle around both; an empty one adds nothing.
    Rectangle union_(const Rectangle& other) const {
        if (isEmpty()) return other;
        if (other.isEmpty()) return *this;
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }

    // Negative amounts shrink it, without a limit: width 10 with dx -6 gives -2, which isEmpty
    // reports as empty.
    Rectangle inflated(double dx, double dy) const {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

} // namespace platform
