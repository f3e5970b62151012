/*
 * Turns symbol markup held in a test into a packed or loaded art library, by writing it to a
 * temporary folder that lasts until the compiler has returned.
 */
#include "support/Art.hpp"

#include "pack/ArtCompiler.hpp"
#include "support/Paths.hpp"

namespace tests {

std::string packArt(std::string_view symbols, const ArtFiles& files) {
    const TempFolder content;
    content.write("Art/library.xml", "<library>" + std::string(symbols) + "</library>");
    for (const auto& [name, bytes] : files) content.write("Art/" + name, bytes);
    return tools::compileArtLibrary(content.path(), "Art");
}

platform::Ref<platform::ArtLibrary> compileArt(std::string_view symbols, const ArtFiles& files) {
    return platform::make<platform::ArtLibrary>("Art.vmo", packArt(symbols, files));
}

} // namespace tests
