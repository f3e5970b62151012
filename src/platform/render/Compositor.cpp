#include "platform/render/Compositor.hpp"

namespace platform {

namespace {

constexpr std::int64_t ONE = 1 << 16;

bool hides(const DrawItem& item, const PixelRect& area) {
    const RasterPlacement& placement = item.placement;
    return !item.isLayer() && !placement.warp && item.opacity == rows::OPAQUE &&
           placement.raster->opaque().moved(placement.frame.x, placement.frame.y).contains(area);
}

/// One coordinate of a raster as a function of the target's pixel, in 65536ths. Whole numbers give the same
/// value wherever a row is entered.
struct Ramp {
    Ramp(double atOrigin, double perColumn, double perRow, int size)
        : origin(std::llround((atOrigin - 0.5) * ONE)),
          across(std::llround(perColumn * ONE)),
          down(std::llround(perRow * ONE)),
          last((size - 1) * ONE - 1) {}

    std::int64_t at(int x, int y) const { return origin + x * across + y * down; }

    /// Narrows the columns to those that fall inside the raster.
    void confine(int y, int& begin, int& end) const {
        const auto isInside = [&](int x) { return at(x, y) >= 0 && at(x, y) <= last; };
        if (begin >= end || (isInside(begin) && isInside(end - 1))) return;
        if (across == 0) {
            end = begin;
            return;
        }
        const double step = static_cast<double>(across);
        const auto [low, high] = std::minmax({-at(0, y) / step, (last - at(0, y)) / step});
        const double first = begin;
        const double stop = end;
        begin = static_cast<int>(std::clamp(low, first, stop));
        end = static_cast<int>(std::clamp(high + 2, first, stop));
        while (begin < end && !isInside(begin)) ++begin;
        while (begin < end && !isInside(end - 1)) --end;
    }

    std::int64_t origin;
    std::int64_t across;
    std::int64_t down;
    std::int64_t last;
};

} // namespace

void Compositor::paint(std::span<const DrawItem> items, const Surface& surface,
                       std::span<const PixelRect> areas, Pixel ground) {
    const std::size_t first = mOutlines.size();
    for (std::size_t i = 0; i < items.size(); i += 1 + items[i].inside)
        mOutlines.push_back({items[i].bounds, items.subspan(i, 1 + items[i].inside)});
    for (const PixelRect& area : areas)
        paintArea(first, {surface.at(area.x, area.y), surface.stride, area}, ground);
    mOutlines.resize(first);
}

void Compositor::paintArea(std::size_t firstOutline, const Surface& surface, Pixel ground) {
    const PixelRect& whole = surface.area;
    if (std::ssize(mRow) < whole.width) mRow.resize(whole.width);

    const std::size_t end = mOutlines.size();
    std::size_t lowest = end;
    bool isCovered = false;
    while (lowest > firstOutline && !isCovered) {
        const Outline& outline = mOutlines[--lowest];
        isCovered = outline.bounds.contains(whole) && hides(outline.items.front(), whole);
    }
    if (!isCovered)
        for (int y = whole.y; y < whole.bottom(); ++y)
            rows::fill(surface.at(whole.x, y), whole.width, ground);

    for (std::size_t i = lowest; i < end; ++i) {
        if (!mOutlines[i].bounds.intersects(whole)) continue;
        const std::span<const DrawItem> items = mOutlines[i].items;
        const DrawItem& item = items.front();
        const PixelRect area = item.bounds.intersection(whole);
        if (item.isLayer())
            paintLayer(item, items.subspan(1), surface, area);
        else if (item.placement.warp)
            paintWarped(item, surface, area);
        else
            paintRaster(item, surface, area);
    }
}

void Compositor::paintRaster(const DrawItem& item, const Surface& surface, const PixelRect& area) {
    const Raster& raster = *item.placement.raster;
    const PixelRect& frame = item.placement.frame;
    const bool isTinted = item.tint != Tint{};
    for (int y = area.y; y < area.bottom(); ++y) {
        const Raster::Row& row = raster.row(y - frame.y);
        const int begin = std::max(row.begin, area.x - frame.x);
        const int count = std::min(row.end, area.right() - frame.x) - begin;
        if (count <= 0) continue;

        Pixel* target = surface.at(frame.x + begin, y);
        const Pixel* source = raster.bitmap().row(y - frame.y) + begin;
        if (isTinted) {
            rows::tint(mRow.data(), source, count, item.tint);
            source = mRow.data();
        }
        if (item.opacity != rows::OPAQUE) {
            rows::blend(target, source, count, item.opacity);
            continue;
        }
        const int solid = std::clamp(row.opaqueBegin - begin, 0, count);
        const int rest = std::clamp(row.opaqueEnd - begin, 0, count);
        if (solid > 0) rows::blend(target, source, solid);
        std::copy(source + solid, source + rest, target + solid);
        if (rest < count) rows::blend(target + rest, source + rest, count - rest);
    }
}

void Compositor::paintWarped(const DrawItem& item, const Surface& surface, const PixelRect& area) {
    const Bitmap& bitmap = item.placement.raster->bitmap();
    const Matrix& warp = *item.placement.warp;
    const PixelRect& bounds = item.bounds;
    const Point origin = warp.transformPoint({bounds.x + 0.5, bounds.y + 0.5});
    const Ramp u(origin.x, warp.a, warp.c, bitmap.width());
    const Ramp v(origin.y, warp.b, warp.d, bitmap.height());
    const auto fixed = [](std::int64_t x, std::int64_t y) {
        return rows::Fixed{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
    };

    const bool isTinted = item.tint != Tint{};
    for (int y = area.y - bounds.y; y < area.bottom() - bounds.y; ++y) {
        int begin = area.x - bounds.x;
        int end = area.right() - bounds.x;
        u.confine(y, begin, end);
        v.confine(y, begin, end);
        if (begin >= end) continue;
        const int count = end - begin;
        rows::sample(mRow.data(), bitmap, fixed(u.at(begin, y), v.at(begin, y)), fixed(u.across, v.across),
                     count);
        if (isTinted) rows::tint(mRow.data(), mRow.data(), count, item.tint);
        rows::blend(surface.at(bounds.x + begin, bounds.y + y), mRow.data(), count, item.opacity);
    }
}

void Compositor::paintLayer(const DrawItem& layer, std::span<const DrawItem> inside, const Surface& surface,
                            const PixelRect& area) {
    const std::size_t depth = mDepth;
    const Surface content = paintApart(inside.first(inside.size() - layer.maskItems), area);
    if (layer.maskItems > 0)
        rows::mask(content.topLeft, paintApart(inside.last(layer.maskItems), area).topLeft,
                   static_cast<int>(area.area()));
    for (int y = area.y; y < area.bottom(); ++y)
        rows::blend(surface.at(area.x, y), content.at(area.x, y), area.width, layer.opacity);
    mDepth = depth;
}

Compositor::Surface Compositor::paintApart(std::span<const DrawItem> items, const PixelRect& area) {
    std::vector<Pixel>& buffer = mDepth < mScratch.size() ? mScratch[mDepth] : mScratch.emplace_back();
    ++mDepth;
    if (std::ssize(buffer) < area.area()) buffer.resize(area.area());
    const Surface surface{buffer.data(), area.width, area};
    paint(items, surface);
    return surface;
}

} // namespace platform
