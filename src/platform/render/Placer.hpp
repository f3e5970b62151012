#pragma once

#include <optional>

#include "platform/render/RasterCache.hpp"

namespace platform {

/// Which raster shows a picture, and where in the target.
struct RasterPlacement {
    Ref<const Raster> raster;
    /// The pixels that it may touch. Without a warp these are the raster's own, one to one.
    PixelRect frame;
    /// From the target's pixels to the raster's, for one that is resampled.
    std::optional<Matrix> warp;

    // What the next frame's placement is chosen by.
    std::uint64_t pictureId = 0;
    Matrix matrix;
    Matrix pictureToRaster;
    /// The frames at which these will have ended; 0 when they have.
    std::int64_t movingUntil = 0;
    std::int64_t reshapingUntil = 0;

    std::int64_t nextRest() const { return reshapingUntil ? reshapingUntil : movingUntil; }

    bool looksLike(const RasterPlacement& other) const {
        return raster == other.raster && frame == other.frame && warp == other.warp;
    }
};

/// The pixels nearest to a rectangle's edges: rectangles that abut give pixels that abut.
PixelRect nearestPixels(const Rectangle& rectangle);
/// All the pixels that a rectangle touches.
PixelRect touchedPixels(const Rectangle& rectangle);
/// Whether the matrix keeps upright rectangles upright.
bool isUpright(const Matrix& matrix);

/// Decides how each picture gets to the screen. One at rest has a raster of its own, on whole pixels. One
/// that slides keeps its raster and lies between pixels. One that is being scaled or turned is resampled
/// from a raster of about its size, and so is one whose own raster has to wait for a quieter frame.
class Placer {
public:
    explicit Placer(RasterCache& cache) : mCache(cache) {}

    /// `scale` is the target's pixels to a unit of the art.
    void setTarget(const PixelRect& target, double scale);
    /// Counts frames, and tells whether something has now rested long enough to be placed anew.
    bool nextFrame(int frames = 1);
    /// In how many frames what it placed last comes to rest, if anything is still to.
    std::optional<std::int64_t> framesUntilRest() const {
        return mNextRest ? std::optional(std::max<std::int64_t>(*mNextRest - mFrame, 1)) : std::nullopt;
    }
    /// To be called before all the pictures of a frame are placed.
    void startPlacing();

    /// `matrix` leads to the target's pixels; `before` is the same object's last placement, if it had one.
    RasterPlacement place(const Picture& picture, const Matrix& matrix, const RasterPlacement* before,
                          bool isFaded);
    /// The raster that a picture will need when it rests there, which is null if it will need none. Nothing,
    /// if this frame has done enough.
    std::optional<Ref<const Raster>> prepare(const Picture& picture, const Matrix& matrix);

private:
    /// The raster of a picture at rest, and the pixel of the target where its source begins.
    struct Rest {
        RasterCache::Recipe recipe;
        int x = 0;
        int y = 0;
    };

    Rest restOf(const Picture& picture, const Matrix& matrix) const;
    RasterCache::Recipe recipeToResample(const Picture& picture, const Matrix& matrix) const;
    bool canAfford(const RasterCache::Recipe& recipe, std::int64_t budget) const;
    bool makeDo(RasterPlacement& placement, const Picture& picture, bool isNew, bool isFaded);
    void placeAtRest(RasterPlacement& placement, const Picture& picture);
    void placeSliding(RasterPlacement& placement, const Picture& picture, const RasterPlacement& before);
    void placeResampled(RasterPlacement& placement, const Picture& picture);
    bool isTooLarge(double width, double height) const;
    bool staysValid(const RasterPlacement& placement) const;
    const RasterPlacement& awaitRest(const RasterPlacement& placement);

    RasterCache& mCache;
    double mTargetArea = 0;
    double mScale = 1;
    std::int64_t mFrame = 0;
    std::optional<std::int64_t> mNextRest;
};

} // namespace platform
