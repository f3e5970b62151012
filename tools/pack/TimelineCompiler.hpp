#pragma once

#include "pack/LibraryBuilder.hpp"

namespace tools {

/// Compiles an expanded `<symbol>`, or the inside of a `<clip>` that is written in place. It takes `class`,
/// `frames`, `step` and `mouse` from the attributes.
platform::SymbolData compileTimeline(LibraryBuilder& library, const std::string& name,
                                     Attributes& attributes);

/// Reads `stopAt`, `playFrom` and `mouse`; the frames are those of `target`.
platform::ClipCommand readCommand(Attributes& attributes, const platform::SymbolData& target);

platform::MouseMode readMouseMode(Attributes& attributes);

} // namespace tools
