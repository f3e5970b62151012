/*
 * Turns a framed bitmap into a trimmed one with a table of spans for its rows. The constructor
 * first looks for a run of equal columns, then scans the inner rows with that run skipped, and
 * from the union of their paint works out what to keep. Fold and rows are found in the framed
 * bitmap's columns and then shifted to those of the kept area. The opaque rectangle comes last, as
 * it is read from the finished row table.
 */
#include "platform/render/Raster.hpp"

namespace platform {

namespace {

/// A shorter fold would cost more in drawing than it saves.
constexpr int MIN_FOLD_LENGTH = 64;

bool isOpaque(Pixel pixel) {
    return pixel >= 0xFF000000;
}

/// The columns around the middle one that are the same as it.
Raster::Fold findFold(const Bitmap& framed) {
    const int middle = framed.width() / 2;
    int first = 1;
    int last = framed.width() - 2;
    // A row can only narrow the run, so the loop may stop as soon as too little is left.
    for (int y = 0; y < framed.height() && last - first >= MIN_FOLD_LENGTH; ++y) {
        const Pixel* row = framed.row(y);
        // Comparing the run with itself, shifted by one column, tells whether it is all one
        // colour.
        if (std::equal(row + first, row + last, row + first + 1)) continue;
        int left = middle;
        int right = middle;
        while (left > first && row[left - 1] == row[middle]) --left;
        while (right < last && row[right + 1] == row[middle]) ++right;
        first = left;
        last = right;
    }
    // The length leaves out the first column: a run from 11 to 190 gives column 11 and length 179.
    return last - first >= MIN_FOLD_LENGTH ? Raster::Fold{first, last - first} : Raster::Fold{};
}

Raster::Row scan(const Pixel* pixels, int width, const Raster::Fold& fold) {
    // The first column from `x` on that fails the test, or `end`.
    const auto skip = [&](int x, int end, auto test) {
        while (x < end && test(pixels[x])) x = x == fold.column ? fold.end() + 1 : x + 1;
        return x;
    };
    Raster::Row row{.begin = skip(0, width, std::logical_not()), .end = width};
    // The loop below needs a painted pixel to stop at.
    if (row.begin == width) return {};
    while (!pixels[row.end - 1]) row.end = row.end - 1 == fold.end() ? fold.column : row.end - 1;
    row.opaqueBegin = row.opaqueEnd = row.begin;
    for (int to = row.begin; to < row.end;) {
        const int from = skip(to, row.end, [](Pixel pixel) { return !isOpaque(pixel); });
        to = skip(from, row.end, [](Pixel pixel) { return isOpaque(pixel); });
        // Of equally long stretches the leftmost stays. Without an opaque pixel the stretch
        // remains empty, at `row.begin`.
        if (to - from > row.opaqueEnd - row.opaqueBegin) {
            row.opaqueBegin = from;
            row.opaqueEnd = to;
        }
    }
    return row;
}

// Takes more than half of the pixels, at an alpha of 0x60 or more: 50 of 100 are too few. A `step`
// of one bitmap row walks down a column.
bool isPaintedAlong(const Pixel* first, int count, int step) {
    int painted = 0;
    for (int i = 0; i < count; ++i) painted += first[i * step] >= 0x60000000;
    return painted * 2 > count;
}

} // namespace

Raster::Raster(const Bitmap& framed) {
    const int width = framed.width() - 2;
    const int height = framed.height() - 2;
    const Fold fold = findFold(framed);
    std::vector<Row> rows;
    PixelRect paint;
    for (int y = 1; y <= height; ++y) {
        const Row& row = rows.emplace_back(scan(framed.row(y), width + 1, fold));
        paint = paint.union_(PixelRect::fromEdges(row.begin, y, row.end, y + 1));
    }
    if (paint.isEmpty()) return;

    const Pixel* topLeft = framed.row(1) + 1;
    mMayAbut = isPaintedAlong(topLeft, width, 1) || isPaintedAlong(framed.row(height) + 1, width, 1) ||
               isPaintedAlong(topLeft, height, width + 2) ||
               isPaintedAlong(topLeft + width - 1, height, width + 2);

    const PixelRect kept = paint.inflated(1);
    // The source starts at column 1 of `framed`, so paint in its first column gives a frame at -1.
    mFrame = kept.moved(-1, -1);
    // A fold of clear columns may lie beside the paint.
    if (fold.column >= paint.x && fold.end() < paint.right()) mFold = {fold.column - kept.x, fold.length};
    mBitmap = Bitmap(kept.width - mFold.length, kept.height);
    mRows.resize(kept.height);
    for (int y = paint.y; y < paint.bottom(); ++y) {
        const Row& row = rows[y - 1];
        if (row.begin == row.end) continue;
        const int x = kept.x;
        mRows[y - kept.y] = {row.begin - x, row.opaqueBegin - x, row.opaqueEnd - x, row.end - x};
        const Pixel* from = framed.row(y) + x;
        Pixel* to = mBitmap.view().pixels + std::ptrdiff_t{y - kept.y} * mBitmap.width();
        // Copies what precedes the fold, then goes on from the fold's last column, which stands
        // for the whole run.
        std::copy(from + mFold.end(), from + kept.width, std::copy_n(from, mFold.column, to));
    }
    // The inset one gets past rounded corners.
    mOpaque =
        std::ranges::max(opaqueAroundMiddle(0), opaqueAroundMiddle(paint.width / 16), {}, &PixelRect::area);
}

// Takes the middle row's opaque stretch, less `inset` at both ends, and grows it up and down over
// rows that cover it. A narrower start may reach further.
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
