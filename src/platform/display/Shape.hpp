#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Drawing.hpp"

namespace platform {

/// A leaf of the display tree: it shows a drawing, or is an invisible area that takes the pointer.
class Shape final : public DisplayObject {
public:
    /// Where it takes the pointer.
    enum class Hit { PAINTED, BOX, NONE };

    explicit Shape(Ref<const Drawing> drawing, Hit hit = Hit::PAINTED)
        : mDrawing(std::move(drawing)), mBox(mDrawing->box()), mHit(hit) {}
    explicit Shape(const Rectangle& area) : mBox(area), mHit(Hit::BOX) {}

    /// Null for an area.
    const Ref<const Drawing>& drawing() const { return mDrawing; }
    const Rectangle& box() const { return mBox; }

    const Picture* picture() const override { return mDrawing.get(); }
    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.transformBounds(mBox); }

protected:
    bool covers(Point point) const override {
        return mHit != Hit::NONE && mBox.contains(point) &&
               (mHit == Hit::BOX || mDrawing->isPaintedAt(point));
    }

private:
    Ref<const Drawing> mDrawing;
    Rectangle mBox;
    Hit mHit;
};

} // namespace platform
