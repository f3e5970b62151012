#pragma once

#include "zolt/Base.hpp"
#include "zolt/Edition.hpp"

namespace platform {
class Stage;
class Symbol;
} // namespace platform

namespace zolt {

class ZirezPreloader;

/// Puts the game on the stage, where it starts with the next frame. Disposing the result ends it.
Ref<ZirezPreloader> launch(platform::Stage& stage, Edition edition);

/// Runs the game in a window until that is closed, and gives the exit code.
int runInWindow(Edition edition);

/// A symbol of the art that is linked into the program.
Ref<const platform::Symbol> startupArt(std::string_view name);

} // namespace zolt
