/*
 * Draws a rectangle with rounded corners, either filled or as an outline that stays inside its
 * box.
 */
#include "platform/render/RoundedBox.hpp"

#include <numbers>

#include "platform/render/Canvas.hpp"

namespace platform {

void RoundedBox::paint(Canvas& canvas) const {
    constexpr double QUARTER = std::numbers::pi / 2;
    // A stroke straddles its path, hence the inset: a 100 by 40 box with line width 4 gives a 96
    // by 36 path, whose radius is at most 18.
    const Rectangle path = box().inflated(-mLineWidth / 2, -mLineWidth / 2);
    const double radius = std::min({mRadius, path.width / 2, path.height / 2});
    const Rectangle centres = path.inflated(-radius, -radius);

    cairo_t* cairo = canvas.cairo();
    // Cairo links successive arcs with straight lines, which form the sides.
    cairo_arc(cairo, centres.right(), centres.bottom(), radius, 0, QUARTER);
    cairo_arc(cairo, centres.x, centres.bottom(), radius, QUARTER, 2 * QUARTER);
    cairo_arc(cairo, centres.x, centres.y, radius, 2 * QUARTER, 3 * QUARTER);
    cairo_arc(cairo, centres.right(), centres.y, radius, 3 * QUARTER, 4 * QUARTER);
    cairo_close_path(cairo);
    canvas.setColor(mColor);
    cairo_set_line_width(cairo, mLineWidth);
    if (mLineWidth > 0)
        cairo_stroke(cairo);
    else
        cairo_fill(cairo);
}

} // namespace platform
