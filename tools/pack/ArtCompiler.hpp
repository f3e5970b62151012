#pragma once

#include <filesystem>
#include <string>

namespace tools {

/// Compiles the art library whose sources lie in `contentFolder / library` (as "shared/Art") into the bytes
/// of its ".vmo" file, for `platform::ArtLibrary`. A broken source is an `Error` that starts "FILE:LINE: ".
std::string compileArtLibrary(const std::filesystem::path& contentFolder,
                              const std::filesystem::path& library);

/// Whether the folder holds the sources of an art library.
bool isArtLibrary(const std::filesystem::path& folder);

/// Whether the library gets a file of its own; one that does not only serves other libraries.
bool isPackedArtLibrary(const std::filesystem::path& folder);

} // namespace tools
