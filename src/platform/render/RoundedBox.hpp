#pragma once

#include "platform/display/Picture.hpp"

namespace platform {

/// The two figures that the renderer needs for itself: the focus frame, and the mask of a slanted clip.
class RoundedBox final : public Picture {
public:
    /// Without a line width it is filled.
    RoundedBox(const Rectangle& box, std::uint32_t color, double radius = 0, double lineWidth = 0)
        : Picture(box), mColor(color), mRadius(radius), mLineWidth(lineWidth) {}

    void paint(Canvas& canvas) const override;

private:
    std::uint32_t mColor;
    double mRadius;
    double mLineWidth;
};

} // namespace platform
