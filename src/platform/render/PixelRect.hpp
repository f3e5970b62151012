/*
 * Gives the grid, the clips and the item bounds their rectangle arithmetic. Right and bottom lie
 * one past the last pixel, so rectangles that share an edge have no pixel in common. Intersections
 * and unions are built through fromEdges, which turns a result without pixels into the all-zero
 * rectangle.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static PixelRect fromEdges(int left, int top, int right, int bottom) {
        // Columns 0 to 10 and 20 to 30 meet as left 20 and right 10, which gives the empty
        // rectangle and no negative width.
        return right > left && bottom > top ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
    }

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // Widened before multiplying, as 65536 * 65536 does not fit an int.
    std::int64_t area() const { return std::int64_t{width} * height; }

    bool contains(const PixelRect& other) const {
        return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
    }

    bool intersects(const PixelRect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    PixelRect intersection(const PixelRect& other) const {
        return fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                         std::min(bottom(), other.bottom()));
    }

    /// The smallest rectangle around both; an empty one adds nothing.
    PixelRect union_(const PixelRect& other) const {
        // Without these tests, an empty rectangle at 0, 0 would stretch the union to the origin.
        if (isEmpty()) return other;
        if (other.isEmpty()) return *this;
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }

    // An empty rectangle grows into a real one: all zeros inflated by 2 is 4 by 4. Test for empty
    // first, as addFiltered does.
    PixelRect inflated(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    PixelRect moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

} // namespace platform
