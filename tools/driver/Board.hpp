#pragma once

#include <string>

namespace zolt {
class GameplayScreen;
}

namespace tools {

/// Where everything stands in the room, in one line. The groups come in the order avatar, cube, cubeFlam,
/// wood, acidic, neutral, basic, gas and lit (burners); an empty one is left out, and cells run row by row.
std::string describeBoard(const zolt::GameplayScreen& screen);

} // namespace tools
