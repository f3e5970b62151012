#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/render/Bitmap.hpp"

namespace platform {

class Stage;

/// Paints a stage into 32-bit pixels, repainting only what has changed since the call before.
class Renderer {
public:
    /// The first two are of the latest `render`.
    struct Statistics {
        std::int64_t pixelsRepainted = 0;
        int picturesRasterised = 0;
        std::size_t cacheBytes = 0;
    };

    Renderer();
    ~Renderer();

    /// Brings the target up to date and gives the rectangles that it changed, valid until the next call.
    /// The target has `pixelRatio` pixels to each of the stage's window size, and must still hold the last
    /// picture unless it is another target.
    ///
    /// Call it on every frame, changed or not: what moves is drawn the quick way, and sharp once it has
    /// rested for a few calls. A damaged drawing is left out, and fails the first call that meets it.
    /// `frames` tells how many frames have passed since the last call, when the loop has rested.
    std::span<const PixelRect> render(const Stage& stage, PixelView target, double pixelRatio = 1,
                                      int frames = 1);

    /// In how many frames a `render` of the same tree would change something: what moved comes to rest, or
    /// what the stage forecasts is still to be drawn. None when nothing would.
    std::optional<std::int64_t> framesUntilChange() const;

    /// Makes the next `render` repaint everything, as when the target has lost its pixels.
    void repaintAll();
    /// Forgets every bitmap and all motion: the next `render` starts from the vectors.
    void dropCaches();

    const Statistics& statistics() const;

    /// The stage as it looks at rest, for a screenshot.
    static Bitmap snapshot(const Stage& stage, int width, int height, double pixelRatio = 1);

private:
    struct State;

    std::unique_ptr<State> mState;
};

} // namespace platform
