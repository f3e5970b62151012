#pragma once

#include <filesystem>
#include <vector>

#include "platform/render/PixelRect.hpp"

namespace platform {

/// 0xAARRGGBB, the colour multiplied by the alpha.
using Pixel = std::uint32_t;

/// Pixels that belong to someone else, such as a window.
struct PixelView {
    Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;
    /// Pixels, not bytes, from one row to the next.
    int stride = 0;

    friend bool operator==(const PixelView&, const PixelView&) = default;
};

/// A picture in memory; it starts out transparent.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height)
        : mWidth(width), mHeight(height), mPixels(static_cast<std::size_t>(width) * height) {}

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    std::size_t byteCount() const { return mPixels.capacity() * sizeof(Pixel); }

    const Pixel* row(int y) const { return mPixels.data() + static_cast<std::size_t>(y) * mWidth; }
    Pixel at(int x, int y) const { return row(y)[x]; }
    PixelView view() { return {mPixels.data(), mWidth, mHeight, mWidth}; }

    /// Makes it transparent and of another size, in the memory that it has if that will do.
    void reset(int width, int height);

    /// The bytes of a PNG file.
    std::string toPng() const;
    /// Fails, naming the file, when it cannot be written.
    void writePng(const std::filesystem::path& file) const;

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<Pixel> mPixels;
};

} // namespace platform
