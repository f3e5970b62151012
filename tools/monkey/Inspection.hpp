#pragma once

#include "driver/GameDriver.hpp"

namespace tools {

/// Checks what must hold between any two events, whatever the player has done. A breach is an `Error`.
void inspect(const GameDriver& driver);

} // namespace tools
