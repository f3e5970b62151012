/*
 * Manages the memory of a picture and exports it as PNG through Cairo, whose ARGB32 format has the
 * same layout as Pixel.
 */
#include "platform/render/Bitmap.hpp"

#include <cairo.h>
#include <fmt/format.h>

#include <fstream>

#include "platform/core/Error.hpp"

namespace platform {

void Bitmap::reset(int width, int height) {
    mWidth = width;
    mHeight = height;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    // Emptying first means that reserve() has no old pixels to copy and resize() sets every pixel
    // to zero. After 100 by 100 in a new block there is room for 20,000 pixels, so 150 by 130
    // needs no new one.
    mPixels.clear();
    // Memory that is never touched costs nothing, and moving to a larger block would touch all anew.
    if (count > mPixels.capacity()) mPixels.reserve(2 * count);
    mPixels.resize(count);
}

std::string Bitmap::toPng() const {
    const auto append = [](void* png, const unsigned char* piece, unsigned length) {
        static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(piece), length);
        return CAIRO_STATUS_SUCCESS;
    };
    // Cairo asks for a writable pointer, but the surface is only read here.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(mPixels.data()));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, mWidth,
                                                                   mHeight, mWidth * sizeof(Pixel));
    std::string png;
    // A surface that could not be created reports its error here as well, so one check is enough.
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &png);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw Error(fmt::format("Cannot make a PNG file: {}.", cairo_status_to_string(status)));
    return png;
}

void Bitmap::writePng(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    // A file that did not open fails here too, and the flush brings out write errors that
    // buffering would hide.
    if (!(out << toPng()).flush()) throw Error(fmt::format("Cannot write {}.", file.string()));
}

} // namespace platform
