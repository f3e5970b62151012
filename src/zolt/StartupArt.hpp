#pragma once

#include <string_view>

namespace zolt {

/// The art library content/startup, which is linked in because it shows before any file is loaded. The build
/// generates the definition, in the CMake library `startup-art`.
std::string_view startupArtBytes();

} // namespace zolt
