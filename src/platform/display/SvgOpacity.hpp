#pragma once

#include <pugixml.hpp>

namespace platform {

/// Turns the `opacity` of each shape that is only filled, or only stroked, into the opacity of that paint.
/// The picture stays the same, but librsvg then needs no buffer of the whole drawing's size for the shape.
void foldOpacityIntoPaint(pugi::xml_node root);

} // namespace platform
