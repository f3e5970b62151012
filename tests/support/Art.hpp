#pragma once

#include <map>

#include "platform/art/ArtLibrary.hpp"
#include "platform/display/MovieClip.hpp"

namespace tests {

/// Files by their path from the library's folder, as {"cube.svg", "<svg .../>"} or {"../kit/library.xml",
/// ...}.
using ArtFiles = std::map<std::string, std::string>;

/// The bytes of the library "Art" whose library.xml holds `symbols` inside its root element.
std::string packArt(std::string_view symbols, const ArtFiles& files = {});

/// The same, loaded.
platform::Ref<platform::ArtLibrary> compileArt(std::string_view symbols, const ArtFiles& files = {});

/// A new instance of the symbol `name`, one of `symbols`.
template <class T = platform::MovieClip>
platform::Ref<T> makeArt(std::string_view name, std::string_view symbols, const ArtFiles& files = {}) {
    return platform::as<T>(compileArt(symbols, files)->symbol(name)->instantiate());
}

} // namespace tests
