/*
 * Recognises the folder of an art library by its main file, and leaves the compiling to a
 * `LibraryBuilder` that lives for one call.
 */
#include "pack/ArtCompiler.hpp"

#include "pack/LibraryBuilder.hpp"

namespace tools {

std::string compileArtLibrary(const std::filesystem::path& contentFolder,
                              const std::filesystem::path& library) {
    return LibraryBuilder(contentFolder, library).build();
}

bool isArtLibrary(const std::filesystem::path& folder) {
    return std::filesystem::is_regular_file(folder / ArtSources::MAIN_FILE);
}

bool isPackedArtLibrary(const std::filesystem::path& folder) {
    if (!isArtLibrary(folder)) return false;
    const Element root = Element::load(folder / ArtSources::MAIN_FILE);
    // A library that does not say is packed.
    return Attributes(root).flag("packed").value_or(true);
}

} // namespace tools
