#pragma once

#include "pack/ContentPacker.hpp"

namespace tools {

/// Fails, with a line for each fault, unless every file is the only one that its content id can match. That
/// id is the file's path up to the first "." of its name, and it matches every name that begins so.
void checkContentIds(const PackedFiles& files, const std::filesystem::path& contentFolder);

} // namespace tools
