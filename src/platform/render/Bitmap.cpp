#include "platform/render/Bitmap.hpp"

#include <cairo.h>
#include <fmt/format.h>

#include "platform/core/Error.hpp"

namespace platform {

void Bitmap::writePng(const std::filesystem::path& file) const {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(mPixels.data()));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, mWidth,
                                                                   mHeight, mWidth * sizeof(Pixel));
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw Error(fmt::format("Cannot write {}: {}.", file.string(), cairo_status_to_string(status)));
}

} // namespace platform
