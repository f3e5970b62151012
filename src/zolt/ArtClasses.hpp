#pragma once

namespace zolt {

/// Lets art name the game's controls, and the engine's, as its class.
void registerArtClasses();

} // namespace zolt
