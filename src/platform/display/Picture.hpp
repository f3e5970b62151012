#pragma once

#include <cstdint>
#include <memory>

#include "platform/geom/Matrix.hpp"
#include "platform/geom/Rectangle.hpp"

namespace platform {

/// A Cairo context; see `render/Canvas.hpp`.
class Canvas;

/// Something that can be painted at any scale and never changes, so that its bitmaps can be kept.
class Picture {
public:
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    virtual ~Picture() = default;

    /// No two pictures ever have the same.
    std::uint64_t id() const { return mId; }
    /// Nothing outside it shows.
    const Rectangle& box() const { return mBox; }

    /// Whether it may be stretched by less than a pixel, so that the edges of its box fall between pixels.
    virtual bool mayStretch() const { return false; }

    /// The canvas is set to the picture's own coordinates.
    virtual void paint(Canvas& canvas) const = 0;

protected:
    explicit Picture(const Rectangle& box) : mBox(box) {}

private:
    static inline std::uint64_t sCount = 0;

    std::uint64_t mId = ++sCount;
    Rectangle mBox;
};

struct PlacedPicture {
    std::shared_ptr<const Picture> picture;
    Matrix matrix;
};

} // namespace platform
