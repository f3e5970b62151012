#pragma once

#include "pack/Element.hpp"
#include "platform/art/SymbolData.hpp"

namespace tools {

/// The frame that a number, a label or a label with an offset ("toOff+4") names; none for an unknown label.
std::optional<int> findFrame(std::string_view text, std::span<const platform::FrameLabel> labels);

/// The same, but an unknown label is an error at `user`.
int frameNamed(std::string_view text, const platform::SymbolData& symbol, const Element& user);

/// The same, and so is a frame that the symbol does not have.
int frameWithin(std::string_view text, const platform::SymbolData& symbol, const Element& user);

} // namespace tools
