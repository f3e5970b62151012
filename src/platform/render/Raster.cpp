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

Raster::Raster(const Bitmap& source) {
    const int width = source.width();
    const int height = source.height();
    std::vector<Row> rows(height);
    PixelRect paint;
    for (int y = 0; y < height; ++y) {
        rows[y] = scan(source.row(y), width);
        paint = paint.union_(PixelRect::fromEdges(rows[y].begin, y, rows[y].end, y + 1));
    }
    if (paint.isEmpty()) return;

    mFrame = paint.inflated(1);
    mBitmap = Bitmap(mFrame.width, mFrame.height);
    mRows.resize(mFrame.height);
    Pixel* pixels = mBitmap.view().pixels;
    for (int y = paint.y; y < paint.bottom(); ++y) {
        const Row& row = rows[y];
        if (row.begin == row.end) continue;
        const int x = mFrame.x;
        mRows[y - mFrame.y] = {row.begin - x, row.opaqueBegin - x, row.opaqueEnd - x, row.end - x};
        std::copy_n(source.row(y) + paint.x, paint.width, pixels + (y - mFrame.y) * mFrame.width + 1);
    }

    // The inset one gets past rounded corners.
    mOpaque =
        std::ranges::max(opaqueAroundMiddle(0), opaqueAroundMiddle(paint.width / 16), {}, &PixelRect::area);
    mMayAbut = isPaintedAlong(source.row(0), width, 1) || isPaintedAlong(source.row(height - 1), width, 1) ||
               isPaintedAlong(source.row(0), height, width) ||
               isPaintedAlong(source.row(0) + width - 1, height, width);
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
