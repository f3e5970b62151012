/*
 * Holds a fixed table of signs as polylines and strokes them straight onto a cairo canvas. The
 * table is built on the first call of `all` and kept, so the span it returns stays valid.
 */
#include "platform/text/StandIn.hpp"

#include "platform/render/Canvas.hpp"

namespace platform {

std::span<const StandIn> StandIn::all() {
    static const std::vector<StandIn> sAll{
        {"→", 0.9, 0.11, {{{0.12, -0.33}, {0.78, -0.33}}, {{0.56, -0.55}, {0.78, -0.33}, {0.56, -0.11}}}},
        {"←", 0.9, 0.11, {{{0.78, -0.33}, {0.12, -0.33}}, {{0.34, -0.55}, {0.12, -0.33}, {0.34, -0.11}}}},
        {"↑", 0.7, 0.11, {{{0.35, -0.04}, {0.35, -0.66}}, {{0.13, -0.44}, {0.35, -0.66}, {0.57, -0.44}}}},
        {"↓", 0.7, 0.11, {{{0.35, -0.66}, {0.35, -0.04}}, {{0.13, -0.26}, {0.35, -0.04}, {0.57, -0.26}}}},
        {"⁺", 0.42, 0.08, {{{0.08, -0.6}, {0.34, -0.6}}, {{0.21, -0.73}, {0.21, -0.47}}}},
        {"⁻", 0.42, 0.08, {{{0.08, -0.6}, {0.34, -0.6}}}},
        {"✓", 0.8, 0.12, {{{0.12, -0.32}, {0.31, -0.08}, {0.68, -0.62}}}},
    };
    return sAll;
}

void StandIn::paint(Canvas& canvas, Point origin, double size) const {
    cairo_t* cairo = canvas.cairo();
    for (const auto& stroke : strokes) {
        // Keeps this stroke from being joined to the end of the one before; the first
        // `cairo_line_to` then only sets the starting point.
        cairo_new_sub_path(cairo);
        // Negative y lies above the baseline. At size 20 from (100, 50), the point (0.12, -0.32)
        // lands at (102.4, 43.6).
        for (const Point& point : stroke)
            cairo_line_to(cairo, origin.x + point.x * size, origin.y + point.y * size);
    }
    cairo_set_line_width(cairo, weight * size);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
}

} // namespace platform
