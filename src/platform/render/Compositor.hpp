#pragma once

#include <deque>
#include <span>

#include "platform/render/DrawItem.hpp"

namespace platform {

/// Paints draw items into pixels. A pixel comes out the same whatever area it is painted with.
class Compositor {
public:
    /// Pixels that show an area of the frame.
    struct Surface {
        Pixel* topLeft;
        int stride;
        PixelRect area;

        Pixel* at(int x, int y) const { return topLeft + std::ptrdiff_t{y - area.y} * stride + (x - area.x); }
    };

    /// Replaces the surface's pixels by the items over a ground colour.
    void paint(std::span<const DrawItem> items, const Surface& surface, Pixel ground);

private:
    void paintRaster(const DrawItem& item, const Surface& surface, const PixelRect& area);
    void paintWarped(const DrawItem& item, const Surface& surface, const PixelRect& area);
    void paintLayer(const DrawItem& layer, std::span<const DrawItem> inside, const Surface& surface,
                    const PixelRect& area);
    Surface paintApart(std::span<const DrawItem> items, const PixelRect& area);

    std::vector<Pixel> mRow;
    /// A stack of buffers for layers; the first `mDepth` are in use.
    std::deque<std::vector<Pixel>> mScratch;
    std::size_t mDepth = 0;
};

} // namespace platform
