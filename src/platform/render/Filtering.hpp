#pragma once

#include "platform/display/Filter.hpp"
#include "platform/geom/Matrix.hpp"
#include "platform/render/Bitmap.hpp"

namespace platform {

/// The filter with its lengths in whole pixels, for an object that `matrix` leads to the target.
Filter inPixels(Filter filter, const Matrix& matrix);

/// How many pixels beyond the paint a filter that is in pixels can reach.
int reachOf(const Filter& filter);

/// Applies a filter that is in pixels. The bitmap needs a clear margin of the filter's reach.
void applyFilter(const Filter& filter, Bitmap& bitmap);

} // namespace platform
