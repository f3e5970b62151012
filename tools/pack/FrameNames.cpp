/*
 * Turns a written frame reference into a frame number. The text is tried as a plain number, then
 * as a whole label, and last as a shorter reference with a signed offset, which is looked up by
 * recursion. findFrame answers an unknown name with nothing, and the other two functions build
 * errors on that.
 */
#include "pack/FrameNames.hpp"

#include <fmt/format.h>

#include "pack/Words.hpp"
#include "platform/art/ArtFile.hpp"

namespace tools {

namespace {

// The limit is checked before rounding, so a huge number never reaches the cast to int. Negative
// frames within the limit pass here; only frameWithin refuses them.
std::optional<int> toFrame(double number) {
    if (std::abs(number) > platform::ArtFile::MAX_FRAMES) return {};
    return static_cast<int>(std::lround(number));
}

} // namespace

std::optional<int> findFrame(std::string_view text, std::span<const platform::FrameLabel> labels) {
    text = trimmed(text);
    if (const auto number = parseNumber(text)) return toFrame(*number);
    const auto label = std::ranges::find(labels, text, &platform::FrameLabel::name);
    if (label != labels.end()) return label->frame;

    // Cutting at the last sign applies offsets from left to right: with "on" at 10, "on+5-2" first
    // finds 15 for "on+5" and then gives 13.
    std::size_t sign = text.find_last_of("+-");
    if (sign == std::string_view::npos || sign == 0) return {};
    // A parameter may bring a sign of its own, as in "on+-3".
    if (text[sign - 1] == '+' || text[sign - 1] == '-') --sign;
    const auto base = findFrame(text.substr(0, sign), labels);
    const auto offset = parseNumber(text.substr(sign + 1));
    if (!base || !offset) return {};
    return toFrame(text[sign] == '+' ? *base + *offset : *base - *offset);
}

int frameNamed(std::string_view text, const platform::SymbolData& symbol, const Element& user) {
    if (const auto frame = findFrame(text, symbol.labels)) return *frame;
    user.fail(fmt::format("\"{}\" is no label or frame of {}", text, symbol.name));
}

int frameWithin(std::string_view text, const platform::SymbolData& symbol, const Element& user) {
    const int frame = frameNamed(text, symbol, user);
    if (frame < 1 || frame > symbol.frames)
        user.fail(fmt::format("{} has frames 1 to {}, not {}", symbol.name, symbol.frames, frame));
    return frame;
}

} // namespace tools
