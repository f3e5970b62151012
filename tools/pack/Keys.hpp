#pragma once

#include "pack/Attributes.hpp"
#include "platform/art/SymbolData.hpp"

namespace tools {

/// The keys of a child on a timeline, each complete in itself. A child without `<key>`s gets one, made of
/// its own attributes.
std::vector<platform::Keyframe> readKeys(Attributes& child, const platform::SymbolData& timeline);

} // namespace tools
