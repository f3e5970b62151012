/*
 * Paints a flat list of draw items, lowest first, into areas of a surface. Each area starts from
 * the topmost item that hides everything beneath it, or from the ground colour, and each item
 * above goes to the painter for plain rasters, warped rasters or layers. A layer paints its
 * contents into a buffer of its own by calling paint() again, so the outlines and buffers are
 * stacks that each level must leave as it found them. The row buffer is shared by all levels and
 * holds nothing beyond the painting of one stretch.
 */
#include "platform/render/Compositor.hpp"

#include "platform/render/Ramp.hpp"

namespace platform {

namespace {

/// A shorter opaque stretch is blended with the rest of its row.
constexpr int MIN_COPIED = 32;

rows::Fixed fixed(std::int64_t x, std::int64_t y) {
    return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
}

// May say no for an item that does hide the area, which costs only time; a wrong yes would leave
// old pixels showing.
bool hides(const DrawItem& item, const PixelRect& area) {
    if (item.isLayer() || item.opacity != rows::OPAQUE) return false;
    const RasterPlacement& placement = item.placement;
    const PixelRect& opaque = placement.raster->opaque();
    // Moves the area into the raster's coordinates: with the frame at x 100, an area at x 120
    // begins at column 20.
    if (!placement.warp) return opaque.contains(area.moved(-placement.frame.x, -placement.frame.y));
    const Rectangle box{1.0 * area.x, 1.0 * area.y, 1.0 * area.width, 1.0 * area.height};
    // The warp leads from the surface to the raster. The extra pixel allows for samples that mix
    // in their neighbours.
    return opaque.contains(touchedPixels(placement.warp->transformBounds(box)).inflated(1));
}

/// Lays one colour of the item over a stretch of the target.
void cover(Pixel* target, int count, Pixel color, const DrawItem& item) {
    // Tinting the single colour once replaces tinting each pixel of the stretch.
    if (item.tint != Tint{}) rows::tint(&color, &color, 1, item.tint);
    rows::cover(target, count, color, item.opacity);
}

} // namespace

void Compositor::paint(std::span<const DrawItem> items, const Surface& surface,
                       std::span<const PixelRect> areas, Pixel ground) {
    // Outlines of the layers around this call lie below this index and must survive it.
    const std::size_t first = mOutlines.size();
    // `inside` counts the items that follow and belong to this one. A layer with 3 of them forms
    // one outline of 4 items, and the next outline starts 4 further on.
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
    // Goes from the top down. If the fourth of five outlines hides the area, only the fourth and
    // fifth are painted and the ground is skipped. If none does, `lowest` ends at the first
    // outline.
    while (lowest > firstOutline && !isCovered) {
        const Outline& outline = mOutlines[--lowest];
        isCovered = outline.bounds.contains(whole) && hides(outline.items.front(), whole);
    }
    if (!isCovered)
        for (int y = whole.y; y < whole.bottom(); ++y)
            rows::fill(surface.at(whole.x, y), whole.width, ground);

    for (std::size_t i = lowest; i < end; ++i) {
        if (!mOutlines[i].bounds.intersects(whole)) continue;
        // A copy, not a reference: painting a layer adds outlines, which may move the whole
        // vector.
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
    const Raster::Fold& fold = raster.fold();
    const PixelRect& frame = item.placement.frame;
    const bool isTinted = item.tint != Tint{};
    for (int y = area.y; y < area.bottom(); ++y) {
        const Raster::Row& row = raster.row(y - frame.y);
        // Columns here count from the frame's left edge, and the row's own limits leave out what
        // lies beyond its pixels.
        const int begin = std::max(row.begin, area.x - frame.x);
        const int end = std::min(row.end, area.right() - frame.x);
        if (begin >= end) continue;
        const Pixel* pixels = raster.bitmap().row(y - frame.y);

        const auto lay = [&](int from, int to, int leftOut) {
            const int count = to - from;
            Pixel* target = surface.at(frame.x + from, y);
            // The bitmap lacks `leftOut` columns before this stretch: with a fold of length 40,
            // column 60 is read at 20.
            const Pixel* source = pixels + from - leftOut;
            if (isTinted) {
                rows::tint(mRow.data(), source, count, item.tint);
                source = mRow.data();
            }
            if (item.opacity != rows::OPAQUE) return rows::blend(target, source, count, item.opacity);
            // Splits the stretch into blended, copied and blended parts. With 100 pixels from
            // column 0 and an opaque run from 5 to 95, 5 are blended, 90 copied and 5 blended. A
            // run from 5 to 30 is too short, so all 100 are blended at once.
            const int solid = std::clamp(row.opaqueBegin - from, 0, count);
            const int rest = std::clamp(row.opaqueEnd - from, 0, count);
            if (rest - solid < MIN_COPIED) return rows::blend(target, source, count);
            if (solid > 0) rows::blend(target, source, solid);
            std::copy(source + solid, source + rest, target + solid);
            if (rest < count) rows::blend(target + rest, source + rest, count - rest);
        };
        // The fold is a run of columns in one colour, drawn from a single stored pixel. Clamping
        // makes the parts that fall outside the row's stretch empty, so a row may need only one or
        // two of the three.
        const int foldBegin = std::clamp(fold.column, begin, end);
        const int foldEnd = std::clamp(fold.end(), begin, end);
        if (begin < foldBegin) lay(begin, foldBegin, 0);
        if (foldBegin < foldEnd)
            cover(surface.at(frame.x + foldBegin, y), foldEnd - foldBegin, pixels[fold.column], item);
        if (foldEnd < end) lay(foldEnd, end, fold.length);
    }
}

void Compositor::paintWarped(const DrawItem& item, const Surface& surface, const PixelRect& area) {
    const Raster& raster = *item.placement.raster;
    const Raster::Fold& fold = raster.fold();
    const Matrix& warp = *item.placement.warp;
    const PixelRect& bounds = item.bounds;
    // The raster position of the centre of the item's first pixel. Starting from the item's
    // bounds, not from the area, gives a pixel the same position whichever area is painted.
    const Point origin = warp.transformPoint({bounds.x + 0.5, bounds.y + 0.5});
    const Ramp u(origin.x, warp.a, warp.c);
    const Ramp v(origin.y, warp.b, warp.d);
    // Along a row of the surface the raster row then stays the same, which permits the two
    // shortcuts below.
    const bool isLevel = v.across == 0;
    const bool isTinted = item.tint != Tint{};

    for (int y = area.y - bounds.y; y < area.bottom() - bounds.y; ++y) {
        Ramp::Columns inside =
            v.between(0, raster.frame().height - 1, y, {area.x - bounds.x, area.right() - bounds.x});
        // Must precede the row lookup: only columns that passed the vertical limits guarantee that
        // `v` names a row of the raster.
        if (inside.isEmpty()) continue;
        int first = 0;
        int last = raster.frame().width - 1;
        if (isLevel) {
            // A sample mixes this row with the next, so the limits must cover both. If they begin
            // at 12 and 9 and end at 40 and 44, positions from 8 to 44 count; at 8.5, column 9
            // still contributes half.
            const Raster::Row* pair = &raster.row(static_cast<int>(v.at(0, y) / Ramp::ONE));
            first = std::max(std::min(pair[0].begin, pair[1].begin) - 1, 0);
            last = std::max(pair[0].end, pair[1].end);
        }
        inside = u.between(first, last, y, inside);

        // `x` is where the first of the columns falls in the bitmap.
        const auto lay = [&](Ramp::Columns columns, std::int64_t x, std::int64_t step) {
            if (columns.isEmpty()) return;
            const int count = columns.end - columns.begin;
            // In a fold the colour does not change across, and on a level row not down either, so
            // one sample stands for all. On a slanting row the samples still differ and are all
            // taken.
            const bool isOneColor = isLevel && step == 0;
            Pixel* target = surface.at(bounds.x + columns.begin, bounds.y + y);
            rows::sample(mRow.data(), raster.bitmap(), fixed(x, v.at(columns.begin, y)),
                         fixed(step, v.across), isOneColor ? 1 : count);
            if (isOneColor) return cover(target, count, mRow[0], item);
            if (isTinted) rows::tint(mRow.data(), mRow.data(), count, item.tint);
            rows::blend(target, mRow.data(), count, item.opacity);
        };
        if (fold.length > 0) {
            // Left of the fold, in it and right of it are drawn separately. `inside` is narrowed
            // last because the first two parts are cut from the full range.
            const Ramp::Columns left = u.between(0, fold.column, y, inside);
            lay(left, u.at(left.begin, y), u.across);
            lay(u.between(fold.column, fold.end(), y, inside), fold.column * Ramp::ONE, 0);
            inside = u.between(fold.end(), last, y, inside);
        }
        // Positions past the fold shift left by the columns that the bitmap leaves out. Without a
        // fold the shift is 0 and this draws the whole row.
        lay(inside, u.at(inside.begin, y) - fold.length * Ramp::ONE, u.across);
    }
}

void Compositor::paintLayer(const DrawItem& layer, std::span<const DrawItem> inside, const Surface& surface,
                            const PixelRect& area) {
    // Each paintApart() call below keeps its buffer by leaving mDepth raised. At depth 0 the
    // contents take buffer 0 and the mask buffer 1; a lower depth in between would let the mask
    // overwrite the contents.
    const std::size_t depth = mDepth;
    const Surface content = paintApart(inside.first(inside.size() - layer.maskItems), area);
    // The mask's items come last in the layer. Both buffers are exactly as wide as the area, so
    // their rows join up and one call masks them all.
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
    // Buffers only grow. Old pixels in them do no harm, as paint() first replaces the area with a
    // clear ground or an opaque item.
    if (std::ssize(buffer) < area.area()) buffer.resize(area.area());
    // Keeps the area's place in the frame, so the items inside need no change of coordinates.
    const Surface surface{buffer.data(), area.width, area};
    paint(items, surface);
    return surface;
}

} // namespace platform
