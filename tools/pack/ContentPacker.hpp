#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tools {

/// The bytes of each file that the game loads, by its path from the packed content folder.
using PackedFiles = std::map<std::filesystem::path, std::string>;

/// Packs a folder of sources: an art library becomes "NAME.vmo", a folder "NAME.sound" becomes a bank of that
/// name, and other files are taken as they are. The start-up art is left out. The error for broken sources
/// tells of every library that is at fault.
PackedFiles packContent(const std::filesystem::path& contentFolder);

/// Makes a folder hold these files and no others, touching only those that differ.
void writePackedFiles(const PackedFiles& files, const std::filesystem::path& folder);

/// A C++ source that defines `zolt::startupArtBytes()` as the library "startup" of the content folder.
std::string startupArtSource(const std::filesystem::path& contentFolder);

} // namespace tools
