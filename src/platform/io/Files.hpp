#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// All the bytes of a regular file. A failure is an error that names the file.
std::string readFile(const std::filesystem::path& path);

/// Writes a temporary file beside the target, syncs it and renames it, so that a kill at any moment leaves
/// the old file or the new. A failure is an error that names the file, and leaves the old one whole.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace platform
