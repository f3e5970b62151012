#include "platform/render/Raster.hpp"

namespace platform {

namespace {

bool isOpaque(Pixel pixel) {
    return pixel >= 0xFF000000;
}

Raster::Row scan(const Pixel* pixels, int width) {
    Raster::Row row{.end = width};
    while (row.end > 0 && !pixels[row.end - 1]) --row.end;
    while (row.begin < row.end && !pixels[row.begin]) ++row.begin;
    row.opaqueBegin = row.opaqueEnd = row.begin;
    const Pixel* end = pixels + row.end;
    for (const Pixel* from = pixels + row.begin; from != end;) {
        from = std::find_if(from, end, isOpaque);
        const Pixel* to = std::find_if_not(from, end, isOpaque);
        if (to - from > row.opaqueEnd - row.opaqueBegin) {
            row.opaqueBegin = static_cast<int>(from - pixels);
            row.opaqueEnd = static_cast<int>(to - pixels);
        }
        from = to;
    }
    return row;
}

bool isPaintedAlong(const Pixel* first, int count, int step) {
    int painted = 0;
    for (int i = 0; i < count; ++i) painted += first[i * step] >= 0x60000000;
    return painted * 2 > count;
}

} // namespace

Raster::Raster(Bitmap framed) : mBitmap(std::move(framed)) {
    const int width = mBitmap.width() - 2;
    const int height = mBitmap.height() - 2;
    std::vector<Row> rows;
    PixelRect paint;
    for (int y = 0; y < height; ++y) {
        const Row& row = rows.emplace_back(scan(mBitmap.row(y + 1) + 1, width));
        paint = paint.union_(PixelRect::fromEdges(row.begin, y, row.end, y + 1));
    }
    if (paint.isEmpty()) {
        mBitmap = {};
        return;
    }

    const Pixel* topLeft = mBitmap.row(1) + 1;
    mMayAbut = isPaintedAlong(topLeft, width, 1) || isPaintedAlong(mBitmap.row(height) + 1, width, 1) ||
               isPaintedAlong(topLeft, height, width + 2) ||
               isPaintedAlong(topLeft + width - 1, height, width + 2);

    mFrame = paint.inflated(1);
    mBitmap.crop(mFrame.moved(1, 1));
    mRows.resize(mFrame.height);
    for (int y = paint.y; y < paint.bottom(); ++y) {
        const Row& row = rows[y];
        const int x = mFrame.x;
        if (row.begin < row.end)
            mRows[y - mFrame.y] = {row.begin - x, row.opaqueBegin - x, row.opaqueEnd - x, row.end - x};
    }
    // The inset one gets past rounded corners.
    mOpaque =
        std::ranges::max(opaqueAroundMiddle(0), opaqueAroundMiddle(paint.width / 16), {}, &PixelRect::area);
}

PixelRect Raster::opaqueAroundMiddle(int inset) const {
    int top = mFrame.height / 2;
    int bottom = top + 1;
    const int left = mRows[top].opaqueBegin + inset;
    const int right = mRows[top].opaqueEnd - inset;
    if (left >= right) return {};
    // The clear first and last rows end both searches.
    const auto spans = [&](int y) { return mRows[y].opaqueBegin <= left && mRows[y].opaqueEnd >= right; };
    while (spans(top - 1)) --top;
    while (spans(bottom)) ++bottom;
    return PixelRect::fromEdges(left, top, right, bottom);
}

} // namespace platform
