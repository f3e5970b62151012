#include "platform/render/RasterCache.hpp"

#include "platform/core/Error.hpp"
#include "platform/render/Canvas.hpp"

namespace platform {

Ref<const Raster> RasterCache::get(const Picture& picture, const Matrix& matrix, int width, int height) {
    // Matrices that differ only by rounding errors share a raster.
    const auto rounded = [](double value) { return std::llround(value * 65536); };
    Entry& entry = mEntries[{picture.id(),
                             {rounded(matrix.a), rounded(matrix.b), rounded(matrix.c), rounded(matrix.d),
                              rounded(matrix.tx / 256), rounded(matrix.ty / 256), width, height}}];
    entry.lastUse = ++mUseCount;
    if (entry.raster) return entry.raster;

    Bitmap bitmap;
    try {
        bitmap = Canvas::rasterise(picture, matrix.then({1, 0, 0, 1, 1, 1}), width + 2, height + 2);
    } catch (const Error&) {
        mError = std::current_exception();
    }
    entry.raster = std::make_shared<Raster>(std::move(bitmap));
    mByteCount += entry.raster->byteCount();
    ++mRasterCount;
    return entry.raster;
}

void RasterCache::trim(std::size_t budget) {
    if (mByteCount <= budget) return;
    std::vector<decltype(mEntries)::iterator> unheld;
    for (auto entry = mEntries.begin(); entry != mEntries.end(); ++entry) {
        if (entry->second.raster.use_count() == 1)
            unheld.push_back(entry);
        else
            entry->second.lastUse = mUseCount;
    }
    std::ranges::sort(unheld, {}, [](auto entry) { return entry->second.lastUse; });
    for (const auto entry : unheld) {
        if (mByteCount <= budget) break;
        mByteCount -= entry->second.raster->byteCount();
        mEntries.erase(entry);
    }
}

} // namespace platform
