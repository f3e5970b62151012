#pragma once

#include <SDL.h>

#include "platform/input/KeyboardEvent.hpp"

namespace platform {

/// The code that keyboard events report for a key, from the Windows virtual-key set; 0 when it has none.
int keyCodeOf(const SDL_Keysym& key);

Modifiers modifiersOf(int sdlModifiers);

} // namespace platform
