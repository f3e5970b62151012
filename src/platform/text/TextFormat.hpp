#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// How a text field sets its text. Lengths are in the field's own units.
struct TextFormat {
    enum class Weight { MEDIUM, BOLD };
    enum class Align { LEFT, CENTER, RIGHT };
    enum class VerticalAlign { TOP, MIDDLE, BOTTOM };

    double size = 16;
    std::uint32_t color = 0xF2F6FF;
    Weight weight = Weight::BOLD;
    Align align = Align::LEFT;
    VerticalAlign verticalAlign = VerticalAlign::TOP;
    /// Room added between lines; a line is 1.25 times the size high.
    double leading = 0;
    /// When off, only a line feed starts a new line.
    bool wrap = true;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

/// A stretch of text, in a colour of its own or else in that of its field.
struct TextRun {
    std::string text;
    std::optional<std::uint32_t> color;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

} // namespace platform
