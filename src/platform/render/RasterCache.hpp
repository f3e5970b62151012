#pragma once

#include <array>
#include <exception>
#include <map>

#include "platform/core/Object.hpp"
#include "platform/display/Picture.hpp"
#include "platform/geom/Matrix.hpp"
#include "platform/render/Raster.hpp"

namespace platform {

/// Keeps the bitmaps of pictures, one for each way in which a picture has been scaled and turned.
class RasterCache {
public:
    /// The picture painted through the matrix into a source of that size. One that cannot be painted gives
    /// an empty raster, and its error is kept for `takeError`.
    Ref<const Raster> get(const Picture& picture, const Matrix& matrix, int width, int height);

    /// Lets go of rasters that nobody holds, the longest unused first, until it is within the budget.
    void trim(std::size_t budget);

    std::size_t byteCount() const { return mByteCount; }
    /// How many rasters it has made since the count was last taken.
    int rasterCount() const { return mRasterCount; }
    int takeRasterCount() { return std::exchange(mRasterCount, 0); }
    std::exception_ptr takeError() { return std::exchange(mError, nullptr); }

private:
    using Key = std::pair<std::uint64_t, std::array<std::int64_t, 8>>;

    struct Entry {
        Ref<const Raster> raster;
        std::uint64_t lastUse = 0;
    };

    std::map<Key, Entry> mEntries;
    std::uint64_t mUseCount = 0;
    std::size_t mByteCount = 0;
    int mRasterCount = 0;
    std::exception_ptr mError;
};

} // namespace platform
