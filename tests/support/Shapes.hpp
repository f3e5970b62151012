#pragma once

#include <fmt/format.h>

#include "platform/display/Shape.hpp"

namespace tests {

/// A drawing of some SVG elements.
inline platform::Ref<platform::Drawing> drawingOf(std::string_view elements, const platform::Rectangle& box) {
    return platform::make<platform::Drawing>(
        "test.svg",
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">{}</svg>)", box.x, box.y,
                    box.width, box.height, elements),
        box);
}

/// A drawing whose box is filled with one colour, 0xRRGGBB.
inline platform::Ref<platform::Drawing> plateOf(std::uint32_t color, const platform::Rectangle& box) {
    return drawingOf(fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#{:06x}"/>)", box.x,
                                 box.y, box.width, box.height, color),
                     box);
}

} // namespace tests
