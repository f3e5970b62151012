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
    /// How a picture is painted: through a matrix, into a source of a size.
    struct Recipe {
        Matrix matrix;
        int width = 0;
        int height = 0;
    };

    struct Entry {
        Ref<const Raster> raster;
        /// From the picture to the raster's pixels.
        Matrix toRaster;
        std::uint64_t lastUse = 0;
    };

    /// A picture that cannot be painted gives an empty raster, and its error is kept for `takeError`.
    const Entry& get(const Picture& picture, const Recipe& recipe);
    bool has(const Picture& picture, const Recipe& recipe) const;
    /// The coarsest upright raster of the picture that is `least` to `most` times as fine as the matrix
    /// needs, or null.
    const Entry* findSimilar(const Picture& picture, const Matrix& matrix, double least, double most);

    /// Lets go of rasters that nobody holds, the longest unused first, until they take no more than `spare`
    /// bytes.
    void trim(std::size_t spare);

    std::size_t byteCount() const { return mByteCount; }
    /// Since the counts were last taken: how many rasters it has made, and at what effort.
    int takeRasterCount();
    std::int64_t effort() const { return mEffort; }
    /// In pixels; reading a drawing is worth a good many.
    static std::int64_t effortOf(const Recipe& recipe) {
        return std::int64_t{recipe.width} * recipe.height + 50'000;
    }
    std::exception_ptr takeError() { return std::exchange(mError, nullptr); }

private:
    using Key = std::pair<std::uint64_t, std::array<std::int64_t, 8>>;

    static Key keyOf(const Picture& picture, const Recipe& recipe);

    std::map<Key, Entry> mEntries;
    std::uint64_t mUseCount = 0;
    std::size_t mByteCount = 0;
    int mRasterCount = 0;
    std::int64_t mEffort = 0;
    std::exception_ptr mError;
};

} // namespace platform
