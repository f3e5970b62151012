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

    /// Replaces the pixels of some areas of the surface by the items over a ground colour.
    void paint(std::span<const DrawItem> items, const Surface& surface, std::span<const PixelRect> areas,
               Pixel ground);
    /// The same for all of it, over a clear ground.
    void paint(std::span<const DrawItem> items, const Surface& surface) {
        paint(items, surface, {&surface.area, 1}, 0);
    }

private:
    /// An item and those inside it. Outlines are small, so searching them for each area is quick.
    struct Outline {
        PixelRect bounds;
        std::span<const DrawItem> items;
    };

    void paintArea(std::size_t firstOutline, const Surface& surface, Pixel ground);
    void paintRaster(const DrawItem& item, const Surface& surface, const PixelRect& area);
    void paintWarped(const DrawItem& item, const Surface& surface, const PixelRect& area);
    void paintLayer(const DrawItem& layer, std::span<const DrawItem> inside, const Surface& surface,
                    const PixelRect& area);
    Surface paintApart(std::span<const DrawItem> items, const PixelRect& area);

    /// A stack: those of a layer follow those of the items around it.
    std::vector<Outline> mOutlines;
    std::vector<Pixel> mRow;
    /// A stack of buffers for layers; the first `mDepth` are in use.
    std::deque<std::vector<Pixel>> mScratch;
    std::size_t mDepth = 0;
};

} // namespace platform
