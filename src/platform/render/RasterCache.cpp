/*
 * Draws pictures into rasters on demand and keeps them for reuse. `get` finds or makes the one for
 * an exact recipe, while `findSimilar` settles for one of a fitting scale and draws nothing. Both
 * stamp the entry with a running use count, by which `trim` later picks what to drop. Entries may
 * vanish in `trim`, so whoever needs a raster for longer must hold its shared pointer.
 */
#include "platform/render/RasterCache.hpp"

#include "platform/core/Error.hpp"
#include "platform/render/Canvas.hpp"

namespace platform {

RasterCache::Key RasterCache::keyOf(const Picture& picture, const Recipe& recipe) {
    // Matrices that differ only by rounding errors share a raster.
    const auto rounded = [](double value) { return std::llround(value * 65536); };
    const Matrix& m = recipe.matrix;
    // Scales differ from 1/65536 on, offsets from 1/256: a `tx` of 0.5 becomes 128. The width must
    // lead, because `findSimilar` relies on that order.
    return {picture.id(),
            {recipe.width, recipe.height, rounded(m.a), rounded(m.b), rounded(m.c), rounded(m.d),
             rounded(m.tx / 256), rounded(m.ty / 256)}};
}

const RasterCache::Entry& RasterCache::get(const Picture& picture, const Recipe& recipe) {
    Entry& entry = mEntries[keyOf(picture, recipe)];
    entry.lastUse = ++mUseCount;
    if (entry.raster) return entry;

    const auto& [matrix, width, height] = recipe;
    try {
        entry.raster = std::make_shared<Raster>(
            Canvas::rasterise(picture, matrix.then({1, 0, 0, 1, 1, 1}), width + 2, height + 2));
    } catch (const Error&) {
        mError = std::current_exception();
        // The empty raster stays in the entry, so later calls return it instead of failing again.
        entry.raster = std::make_shared<Raster>();
    }
    // Makes up for the trimming: paint from source column 10 on has its frame at 9 and lands in
    // column 1.
    entry.toRaster =
        matrix.then({1, 0, 0, 1, -1.0 * entry.raster->frame().x, -1.0 * entry.raster->frame().y});
    mEffort += effortOf(recipe);
    mByteCount += entry.raster->byteCount();
    ++mRasterCount;
    return entry;
}

bool RasterCache::has(const Picture& picture, const Recipe& recipe) const {
    return mEntries.contains(keyOf(picture, recipe));
}

const RasterCache::Entry* RasterCache::findSimilar(const Picture& picture, const Matrix& matrix, double least,
                                                   double most) {
    // Axis lengths ignore turns and flips. With limits of 0.8 and 2.2, a needed scale of 2 accepts
    // 1.6 to 4.4.
    const double across = std::hypot(matrix.a, matrix.b);
    const double down = std::hypot(matrix.c, matrix.d);
    const auto suits = [&](double has, double needs) {
        return std::abs(has) >= needs * least && std::abs(has) <= needs * most;
    };
    // The keys of a picture run from the narrowest raster to the widest.
    for (auto at = mEntries.lower_bound({picture.id(), {}}); at != mEntries.end(); ++at) {
        auto& [key, entry] = *at;
        if (key.first != picture.id()) break;
        const Matrix& m = entry.toRaster;
        if (std::abs(m.b) + std::abs(m.c) > 1e-6 || !suits(m.a, across) || !suits(m.d, down)) continue;
        entry.lastUse = ++mUseCount;
        return &entry;
    }
    return nullptr;
}

int RasterCache::takeRasterCount() {
    // The effort restarts along with the count, which gives `Placer` a fresh budget.
    mEffort = 0;
    return std::exchange(mRasterCount, 0);
}

void RasterCache::trim(std::size_t spare) {
    if (mByteCount <= spare) return;
    std::size_t unheldBytes = 0;
    std::vector<decltype(mEntries)::iterator> unheld;
    for (auto entry = mEntries.begin(); entry != mEntries.end(); ++entry) {
        // A count of one means that the cache alone holds it.
        if (entry->second.raster.use_count() == 1) {
            unheld.push_back(entry);
            unheldBytes += entry->second.raster->byteCount();
        } else {
            // What is in use now must not look old once it is released.
            entry->second.lastUse = mUseCount;
        }
    }
    std::ranges::sort(unheld, {}, [](auto entry) { return entry->second.lastUse; });
    for (const auto entry : unheld) {
        // `spare` limits the unheld bytes alone; held rasters come on top.
        if (unheldBytes <= spare) break;
        unheldBytes -= entry->second.raster->byteCount();
        mByteCount -= entry->second.raster->byteCount();
        mEntries.erase(entry);
    }
}

} // namespace platform
