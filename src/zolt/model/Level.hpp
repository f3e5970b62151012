#pragma once

#include "brax/struct/List.hpp"
#include "zolt/model/WallBlockageObj.hpp"

namespace zolt {

/// The walls of a level.
struct Level {
    brax::List<WallBlockageObj> allWalls;
};

} // namespace zolt
