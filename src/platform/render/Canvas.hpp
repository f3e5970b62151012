#pragma once

#include <cairo.h>

#include "platform/geom/Matrix.hpp"
#include "platform/render/Bitmap.hpp"

namespace platform {

class Picture;

/// A Cairo context that paints into a bitmap. Only the runtime's own source files include this header.
class Canvas {
public:
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    /// Paints a picture, cut off at its box, through a matrix into a bitmap that lasts until the next call.
    static const Bitmap& rasterise(const Picture& picture, const Matrix& matrix, int width, int height);

    cairo_t* cairo() const { return mCairo; }
    /// 0xRRGGBB.
    void setColor(std::uint32_t color, double alpha = 1);
    void fill(const Rectangle& rectangle);

private:
    explicit Canvas(PixelView target);

    cairo_t* mCairo;
};

} // namespace platform
