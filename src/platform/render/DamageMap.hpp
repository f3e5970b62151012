#pragma once

#include <span>

#include "platform/render/DrawItem.hpp"

namespace platform {

/// Collects the parts of the target that need repainting, as one rectangle in each cell of a grid. However
/// much changes, no pixel is then painted twice.
class DamageMap {
public:
    /// Damages all of a target of this size.
    void reset(int width, int height);
    void add(const PixelRect& rect);
    /// Adds every place where the two lists paint differently.
    void addDifference(std::span<const DrawItem> before, std::span<const DrawItem> after);

    /// Gives the damage as rectangles that do not overlap, each small enough for the processor's cache, and
    /// forgets it. They run row by row.
    void take(std::vector<PixelRect>& strips);

private:
    void addReordered(std::span<const DrawItem> after);

    PixelRect mTarget;
    int mColumns = 0;
    std::vector<PixelRect> mCells;
    bool mIsDamaged = false;
    std::vector<char> mIsKept;
};

} // namespace platform
