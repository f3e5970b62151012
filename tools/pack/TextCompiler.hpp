#pragma once

#include "pack/Attributes.hpp"
#include "platform/art/SymbolData.hpp"

namespace tools {

/// Compiles what is special to a `<text>`: its box, its type and its words.
platform::TextData compileText(Attributes& attributes);

} // namespace tools
