#pragma once

#include "pack/ContentPacker.hpp"

namespace tools {

/// The bytes of the file system image that describes these files, which are named from the program's folder.
/// The ending of each name chooses the file's loader.
std::string encodeImage(const PackedFiles& files);

} // namespace tools
