#pragma once

#include <filesystem>
#include <vector>

namespace tools {

/// The files and folders in a folder, by name, without the hidden ones.
std::vector<std::filesystem::path> entriesOf(const std::filesystem::path& folder);

/// The files at any depth below a folder, by path, without the hidden ones.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder);

/// Writes a file, and makes its folder, unless it has these bytes already.
void writeIfChanged(const std::filesystem::path& file, std::string_view bytes);

} // namespace tools
