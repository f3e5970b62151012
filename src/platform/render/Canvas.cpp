/*
 * Wraps a Cairo context around pixels owned by the caller and uses it to turn pictures into
 * bitmaps.
 */
#include "platform/render/Canvas.hpp"

#include "platform/display/Picture.hpp"

namespace platform {

Canvas::Canvas(PixelView target) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(target.pixels), CAIRO_FORMAT_ARGB32, target.width, target.height,
        target.stride * sizeof(Pixel));
    mCairo = cairo_create(surface);
    // The context holds its own reference to the surface, so this gives up only ours. The pixels
    // must outlive the canvas.
    cairo_surface_destroy(surface);
}

Canvas::~Canvas() {
    cairo_destroy(mCairo);
}

const Bitmap& Canvas::rasterise(const Picture& picture, const Matrix& matrix, int width, int height) {
    // Touching fresh memory can cost ten times as much as painting it.
    static Bitmap bitmap;
    // One bitmap serves all calls, so a picture must not call rasterise from its paint().
    bitmap.reset(width, height);
    Canvas canvas(bitmap.view());
    const cairo_matrix_t transform{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_set_matrix(canvas.mCairo, &transform);
    const Rectangle& box = picture.box();
    // Set after the matrix, so the box is in the picture's coordinates and turns with it.
    cairo_rectangle(canvas.mCairo, box.x, box.y, box.width, box.height);
    cairo_clip(canvas.mCairo);
    picture.paint(canvas);
    return bitmap;
}

void Canvas::setColor(std::uint32_t color, double alpha) {
    // 0xFF8000 gives 1, 0.502 and 0. The channels are not multiplied by alpha, as Cairo does that
    // itself.
    const auto channel = [&](int shift) { return (color >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgba(mCairo, channel(16), channel(8), channel(0), alpha);
}

void Canvas::fill(const Rectangle& rectangle) {
    cairo_rectangle(mCairo, rectangle.x, rectangle.y, rectangle.width, rectangle.height);
    cairo_fill(mCairo);
}

} // namespace platform
