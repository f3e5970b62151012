#include "platform/render/Placer.hpp"

namespace platform {

namespace {

/// How long a picture must stand still to be at rest; longer than the pauses of a stepped animation.
constexpr int REST_FRAMES = 7;
/// New rasters beyond this effort wait for a later frame, if the picture has another to make do with.
constexpr std::int64_t EFFORT_A_FRAME = 130'000;
/// A quiet frame has more time.
constexpr std::int64_t EFFORT_AHEAD = 330'000;
/// In units of the art. A pixel more or less would put something smaller out of shape.
constexpr double MIN_STRETCHED_SIDE = 24;
constexpr double MAX_RASTER_SIDE = 8000;
/// How far a raster is enlarged before one of twice the size is made.
constexpr double MAX_ENLARGEMENT = 1.25;
/// How far one that is there already is reduced.
constexpr double MAX_SHRINKING = 2.2;
constexpr double MAX_REDUCTION = 4096;
constexpr double FAR_AWAY = 1e7;

int toPixel(double whole) {
    return static_cast<int>(std::clamp(whole, -FAR_AWAY, FAR_AWAY));
}

/// The bias sends two edges that differ by a rounding error the same way, also at half a pixel.
int nearest(double value) {
    return toPixel(std::floor(value + 0.5001));
}

Matrix shapeOf(const Matrix& m) {
    return {m.a, m.b, m.c, m.d};
}

Matrix translation(double x, double y) {
    return {1, 0, 0, 1, x, y};
}

/// The upright shape that is flipped and turned as `m` is and gives a box the size of `pixels`.
Matrix stretched(const Matrix& m, const Rectangle& box, const PixelRect& pixels) {
    if (std::abs(m.a) > std::abs(m.b))
        return {std::copysign(pixels.width / box.width, m.a), 0, 0,
                std::copysign(pixels.height / box.height, m.d)};
    return {0, std::copysign(pixels.height / box.width, m.b), std::copysign(pixels.width / box.height, m.c),
            0};
}

bool isShrunk(const Matrix& m, double scale) {
    return std::abs(m.determinant()) < 0.9 * scale * scale;
}

void take(RasterPlacement& placement, const RasterCache::Entry& entry) {
    placement.raster = entry.raster;
    placement.pictureToRaster = entry.toRaster;
}

void warp(RasterPlacement& placement) {
    const Matrix toTarget = placement.pictureToRaster.inverted().then(placement.matrix);
    const Matrix back = toTarget.inverted();
    const PixelRect& size = placement.raster->frame();
    const double reduction =
        std::max({std::abs(back.a), std::abs(back.b), std::abs(back.c), std::abs(back.d)});
    placement.warp = back;
    placement.frame = {};
    if (size.width > 0 && reduction < MAX_REDUCTION)
        placement.frame =
            touchedPixels(toTarget.transformBounds({0.5, 0.5, size.width - 1.0, size.height - 1.0}));
}

} // namespace

PixelRect nearestPixels(const Rectangle& r) {
    return PixelRect::fromEdges(nearest(r.x), nearest(r.y), nearest(r.right()), nearest(r.bottom()));
}

PixelRect touchedPixels(const Rectangle& r) {
    constexpr double SLACK = 1e-6;
    return PixelRect::fromEdges(toPixel(std::floor(r.x + SLACK)), toPixel(std::floor(r.y + SLACK)),
                                toPixel(std::ceil(r.right() - SLACK)),
                                toPixel(std::ceil(r.bottom() - SLACK)));
}

bool isUpright(const Matrix& m) {
    return std::min(std::abs(m.b) + std::abs(m.c), std::abs(m.a) + std::abs(m.d)) < 1e-6;
}

void Placer::setTarget(const PixelRect& target, double scale) {
    mTargetArea = static_cast<double>(target.area());
    mScale = scale;
    mFrame = 0;
}

bool Placer::nextFrame(int frames) {
    mFrame += frames;
    return mNextRest && *mNextRest <= mFrame;
}

void Placer::startPlacing() {
    mNextRest.reset();
}

RasterPlacement Placer::place(const Picture& picture, const Matrix& matrix, const RasterPlacement* before,
                              bool isFaded) {
    const bool moved = before && before->matrix != matrix;
    if (before && !moved && before->pictureId == picture.id() && staysValid(*before))
        return awaitRest(*before);

    RasterPlacement placement{.pictureId = picture.id(), .matrix = matrix};
    const std::int64_t rest = mFrame + REST_FRAMES;
    if (before) {
        placement.movingUntil = moved ? rest : before->movingUntil;
        placement.reshapingUntil = shapeOf(matrix) != shapeOf(before->matrix) ? rest : before->reshapingUntil;
    } else if (mFrame > 1 && (!isUpright(matrix) || (isFaded && isShrunk(matrix, mScale)))) {
        // What appears at a slant is most likely about to spin, and what appears faint and small to grow.
        placement.movingUntil = placement.reshapingUntil = rest;
    }

    const Rectangle bounds = matrix.transformBounds(picture.box());
    if (placement.reshapingUntil > mFrame || isTooLarge(bounds.width, bounds.height))
        placeResampled(placement, picture);
    else if (before && before->movingUntil > mFrame) // a single jump is no slide
        placeSliding(placement, picture, *before);
    else if (!makeDo(placement, picture, !before || moved, isFaded))
        placeAtRest(placement, picture);

    if (placement.reshapingUntil <= mFrame) placement.reshapingUntil = 0;
    if (placement.movingUntil <= mFrame) placement.movingUntil = 0;
    return awaitRest(placement);
}

bool Placer::staysValid(const RasterPlacement& placement) const {
    const std::int64_t end = placement.nextRest();
    return end == 0 || end > mFrame || mCache.effort() >= EFFORT_A_FRAME;
}

const RasterPlacement& Placer::awaitRest(const RasterPlacement& placement) {
    if (const std::int64_t end = placement.nextRest()) mNextRest = std::min(end, mNextRest.value_or(end));
    return placement;
}

bool Placer::canAfford(const RasterCache::Recipe& recipe, std::int64_t budget) const {
    return mCache.effort() + RasterCache::effortOf(recipe) <= budget;
}

std::optional<Ref<const Raster>> Placer::prepare(const Picture& picture, const Matrix& matrix) {
    const Rectangle bounds = matrix.transformBounds(picture.box());
    if (bounds.isEmpty() || isTooLarge(bounds.width, bounds.height)) return nullptr;
    const auto recipe =
        isUpright(matrix) ? restOf(picture, matrix).recipe : recipeToResample(picture, matrix);
    if (mCache.effort() > 0 && !canAfford(recipe, EFFORT_AHEAD)) return std::nullopt;
    return mCache.get(picture, recipe).raster;
}

Placer::Rest Placer::restOf(const Picture& picture, const Matrix& matrix) const {
    const Rectangle bounds = matrix.transformBounds(picture.box());
    PixelRect pixels = nearestPixels(bounds);
    Matrix shape = shapeOf(matrix);
    if (picture.mayStretch() && isUpright(matrix) && !pixels.isEmpty() &&
        std::max(bounds.width, bounds.height) >= MIN_STRETCHED_SIDE * mScale) {
        shape = stretched(matrix, picture.box(), pixels);
        const Rectangle place = shape.transformBounds(picture.box());
        shape = shape.then(translation(-place.x, -place.y));
    } else {
        pixels = touchedPixels(shape.transformBounds(picture.box()));
        shape = shape.then(translation(-pixels.x, -pixels.y));
        pixels = pixels.moved(nearest(matrix.tx), nearest(matrix.ty));
    }
    return {{shape, pixels.width, pixels.height}, pixels.x, pixels.y};
}

/// Resamples a raster of about the right size, if the picture's own would be too much for this frame.
bool Placer::makeDo(RasterPlacement& placement, const Picture& picture, bool isNew, bool isFaded) {
    const RasterCache::Recipe recipe = restOf(picture, placement.matrix).recipe;
    // One that has come to rest gets its raster at the latest when nothing else is made. One that is fading
    // in can wait, and may be about to grow.
    const bool isDue = isNew ? !isFaded && canAfford(recipe, EFFORT_A_FRAME)
                             : mCache.effort() == 0 || canAfford(recipe, EFFORT_A_FRAME);
    if (mFrame <= 1 || isDue || mCache.has(picture, recipe)) return false;
    const auto* similar = mCache.findSimilar(picture, placement.matrix, 1 / MAX_ENLARGEMENT, MAX_SHRINKING);
    if (!similar) return false;
    // Resampled tiles would show their seams.
    const bool isTile = similar->raster->mayAbut() && RasterCache::effortOf(recipe) <= EFFORT_A_FRAME;
    if (isTile) return false;
    take(placement, *similar);
    warp(placement);
    placement.reshapingUntil = mFrame + (isNew ? REST_FRAMES : 1);
    return true;
}

void Placer::placeAtRest(RasterPlacement& placement, const Picture& picture) {
    const Rest rest = restOf(picture, placement.matrix);
    take(placement, mCache.get(picture, rest.recipe));
    placement.frame = placement.raster->frame().moved(rest.x, rest.y);
}

void Placer::placeSliding(RasterPlacement& placement, const Picture& picture, const RasterPlacement& before) {
    if (before.pictureId == picture.id() && !before.reshapingUntil) {
        placement.raster = before.raster;
        placement.pictureToRaster = before.pictureToRaster;
    } else {
        placeAtRest(placement, picture);
    }

    const PixelRect& size = placement.raster->frame();
    if (size.area() * 6.0 > mTargetArea) {
        // Resampling so much would cost more than the smoother motion is worth.
        const Point corner = placement.pictureToRaster.inverted().then(placement.matrix).transformPoint({});
        placement.frame = {nearest(corner.x), nearest(corner.y), size.width, size.height};
    } else if (placement.raster->mayAbut()) {
        placeAtRest(placement, picture);
    } else {
        warp(placement);
    }
}

void Placer::placeResampled(RasterPlacement& placement, const Picture& picture) {
    const auto* similar = mCache.findSimilar(picture, placement.matrix, 1 / MAX_ENLARGEMENT, MAX_SHRINKING);
    take(placement, similar ? *similar : mCache.get(picture, recipeToResample(picture, placement.matrix)));
    warp(placement);
}

RasterCache::Recipe Placer::recipeToResample(const Picture& picture, const Matrix& m) const {
    const auto level = [&](double scale) {
        const double size = scale / mScale;
        // What is smaller than it was drawn gets a raster that it can grow into.
        if (size < 1)
            return mScale * std::exp2(std::clamp(std::floor(std::log2(size * MAX_SHRINKING)), -2.0, 0.0));
        return mScale * std::exp2(std::ceil(std::log2(size / MAX_ENLARGEMENT)));
    };
    const Rectangle& box = picture.box();
    Matrix shape{level(std::hypot(m.a, m.b)), 0, 0, level(std::hypot(m.c, m.d))};
    while (isTooLarge(box.width * shape.a, box.height * shape.d))
        (box.width * shape.a > box.height * shape.d ? shape.a : shape.d) /= 2;

    return restOf(picture, shape).recipe;
}

bool Placer::isTooLarge(double width, double height) const {
    return std::max(width, height) > MAX_RASTER_SIDE || width * height > std::max(2.5 * mTargetArea, 1e6);
}

} // namespace platform
