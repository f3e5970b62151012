/*
 * Blurs a bitmap in place, or lays a coloured, blurred copy of its outline behind it. A filter
 * first goes through inPixels, which turns its lengths into whole target pixels; reachOf then
 * tells how much clear margin the bitmap needs, and applyFilter does the work. Both take the box
 * size from boxReach, so that margin and blur agree. Paint that spreads past the bitmap's edge is
 * lost.
 */
#include "platform/render/Filtering.hpp"

#include "platform/render/PixelRows.hpp"

namespace platform {

namespace {

/// Three box blurs in a row are close to a Gaussian one.
constexpr int PASSES = 3;
constexpr double MAX_LENGTH = 256;

using Channels = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));

// Infinite lengths and those that are not numbers become 0, and 300 becomes 256. The limit also
// bounds the margins and buffers made from these lengths.
double wholeLength(double length) {
    return std::isfinite(length) ? std::round(std::clamp(length, -MAX_LENGTH, MAX_LENGTH)) : 0;
}

/// How far one box reaches to either side.
int boxReach(const Filter& filter) {
    // A radius of 4 gives 2, a box of 5 pixels; 5 gives 3, a box of 7. Radius 0 gives 0, which
    // means no blur.
    return std::max(static_cast<int>(filter.radius) + 1, 0) / 2;
}

/// Blurs `lineCount` lines of `length` pixels, in place.
void blurLines(Pixel* first, int lineCount, int lineStep, int length, int step, int reach) {
    // Clear pixels before and after the line spare the loop its tests.
    std::vector<Channels> buffers[2];
    // The last step reads reach + 1 places beyond the last pixel and the first reads reach places
    // before the line, hence this size.
    for (auto& buffer : buffers) buffer.resize(length + 2 * reach + 1);
    const float share = 1.0f / static_cast<float>(2 * reach + 1);

    for (Pixel* line = first; lineCount-- > 0; line += lineStep) {
        Channels* from = buffers[0].data() + reach;
        Channels* to = buffers[1].data() + reach;
        for (int i = 0; i < length; ++i) {
            // The shifts carry the sign down from the top bit; masking with 0xFF removes it again.
            const auto pixel = static_cast<std::int32_t>(line[i * step]);
            from[i] =
                __builtin_convertvector((Ints{pixel, pixel >> 8, pixel >> 16, pixel >> 24} & 0xFF), Channels);
        }
        // After the swap, from holds the latest result, also when the loop ends. Only the line
        // itself is written, so the margins stay clear in both buffers.
        for (int pass = 0; pass < PASSES; ++pass, std::swap(from, to)) {
            Channels sum{};
            for (int i = 0; i <= reach; ++i) sum += from[i];
            for (int i = 0; i < length; ++i) {
                to[i] = sum * share;
                // Moves the box on by one pixel: one value enters and one leaves, so the cost does
                // not grow with the reach.
                sum += from[i + reach + 1] - from[i - reach];
            }
        }
        for (int i = 0; i < length; ++i) {
            const Ints rounded = __builtin_convertvector(from[i] + 0.5f, Ints);
            const auto channel = [&](int index) {
                // Rounding errors in the running sum could lift a colour above its alpha, which
                // premultiplied pixels must not have.
                return static_cast<Pixel>(std::min(rounded[index], rounded[3]));
            };
            line[i * step] = channel(0) | channel(1) << 8 | channel(2) << 16 | channel(3) << 24;
        }
    }
}

void blur(PixelView view, int reach) {
    if (reach == 0) return;
    blurLines(view.pixels, view.height, view.stride, view.width, 1, reach);
    // The same work with the steps swapped: columns become lines, and the stride leads from pixel
    // to pixel.
    blurLines(view.pixels, view.width, 1, view.height, view.stride, reach);
}

/// The bitmap's outline, filled with the filter's colour and moved by its offset.
Bitmap silhouette(const Filter& filter, const Bitmap& bitmap) {
    Bitmap result(bitmap.width(), bitmap.height());
    const PixelRect whole{0, 0, bitmap.width(), bitmap.height()};
    const auto dx = static_cast<int>(filter.offset.x);
    const auto dy = static_cast<int>(filter.offset.y);
    // The part of the moved outline that is still in the bitmap. With dx = 5 it starts at column
    // 5, and the mask below reads from column 0.
    const PixelRect area = whole.intersection(whole.moved(dx, dy));

    const Pixel solid = 0xFF000000 | filter.color;
    Pixel color = 0;
    // Blending onto a clear pixel multiplies the colour by its alpha. An alpha that is not a
    // number counts as 0.
    rows::blend(&color, &solid, 1,
                filter.alpha > 0 ? std::lround(std::min(filter.alpha, 1.0) * rows::OPAQUE) : 0);
    for (int y = area.y; y < area.bottom(); ++y) {
        Pixel* row = result.view().pixels + y * whole.width + area.x;
        rows::fill(row, area.width, color);
        rows::mask(row, bitmap.row(y - dy) + area.x - dx, area.width);
    }
    return result;
}

} // namespace

Filter inPixels(Filter filter, const Matrix& matrix) {
    // The square root of the change in area: stretched by 2 and 8, the determinant is 16 and
    // lengths grow by 4.
    const double scale = std::sqrt(std::abs(matrix.determinant()));
    filter.radius = wholeLength(filter.radius * scale);
    if (filter.kind != Filter::Kind::SHADOW) filter.offset = {};
    // The light does not turn with the object.
    filter.offset = {wholeLength(filter.offset.x * scale), wholeLength(filter.offset.y * scale)};
    return filter;
}

int reachOf(const Filter& filter) {
    // Each pass spreads by one box reach. Radius 4 with offset (3, -6) gives 3 * 2 + 6 = 12, the
    // same on all sides.
    return PASSES * boxReach(filter) +
           static_cast<int>(std::max(std::abs(filter.offset.x), std::abs(filter.offset.y)));
}

void applyFilter(const Filter& filter, Bitmap& bitmap) {
    if (filter.kind == Filter::Kind::BLUR) return blur(bitmap.view(), boxReach(filter));

    Bitmap behind = silhouette(filter, bitmap);
    blur(behind.view(), boxReach(filter));
    // Takes the bitmap as one long row, which relies on rows that follow each other without gaps.
    rows::blend(behind.view().pixels, bitmap.row(0), bitmap.width() * bitmap.height());
    bitmap = std::move(behind);
}

} // namespace platform
