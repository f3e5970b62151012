#pragma once

#include "platform/display/Filter.hpp"
#include "platform/render/PixelRows.hpp"
#include "platform/render/Placer.hpp"

namespace platform {

/// One step of painting a frame, in a list that runs from back to front. It is one of three things:
///
/// - a picture, which has a raster;
/// - a layer, which has none: the items inside it are painted apart and then laid on as one;
/// - a filtered object, whose raster was made from the items inside it.
struct DrawItem {
    static constexpr int NONE = -1;

    /// The same from frame to frame for the same object in the same place of the tree.
    std::uint64_t key = 0;
    /// Its index in the list of the frame before.
    int previous = NONE;
    /// How many of the following items are inside it, and how many of those, at the end, are its mask.
    int inside = 0;
    int maskItems = 0;

    /// It touches no pixel outside.
    PixelRect bounds;
    int opacity = rows::OPAQUE;
    Tint tint;
    RasterPlacement placement;
    /// In pixels.
    std::vector<Filter> filters;

    bool isLayer() const { return !placement.raster; }

    /// Whether the two paint the same, the items inside a layer apart.
    bool looksLike(const DrawItem& other) const {
        if (opacity != other.opacity || isLayer() != other.isLayer()) return false;
        if (isLayer()) return true;
        return bounds == other.bounds && tint == other.tint && placement.looksLike(other.placement);
    }
};

} // namespace platform
