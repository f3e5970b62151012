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
/// Deletes the temporary files that such writes of processes that have ended left in the folder, as a kill
/// does. Those of a process that runs, which may be writing them, stay, and so does every other file.
void removeLeftoverTemporaries(const std::filesystem::path& folder);

} // namespace platform
