#pragma once

#include <filesystem>
#include <string>

namespace tools {

/// The list of the classes that stored data may name, in the content folder. It is kept by hand so that
/// packing need not link the game.
inline constexpr const char* CATALOG_SOURCE = "catalog.xml";
inline constexpr const char* CATALOG_FILE = "rsl/Game.kbl/catalog.kcz";

/// Packs the sources and writes all that a program loads into its folder: "content", the catalog, the serial
/// metadata, the build number, and the file system image that describes them. Broken sources change nothing.
///
/// It borrows the engine's file system, so no program may be running.
void writeDistribution(const std::filesystem::path& contentFolder, const std::filesystem::path& distFolder,
                       const std::string& buildNumber = "1");

} // namespace tools
