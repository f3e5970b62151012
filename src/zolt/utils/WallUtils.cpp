/*
 * Judges a side of a cell by the level's wall records and by what stands on the neighbour there.
 */
#include "zolt/utils/WallUtils.hpp"

#include "zolt/ui/controls/TileCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"

namespace zolt {

bool WallUtils::isBlockedByWall(std::string_view dir, const TileCtrl& tile) {
    for (const WallBlockageObj& wall : GameplayScreen::CURR_LEVEL.allWalls.iterator())
        if (tile.isAt(wall.gridX, wall.gridY) && wall.dir == dir) return true;
    // With no neighbour on that side the pointer is null, and nothing there blocks.
    const TileCtrl* next = tile.getNeighborByDirection(dir);
    return next && next->hasBurnie;
}

bool WallUtils::isBlockedByCube(std::string_view dir, const TileCtrl& tile) {
    const TileCtrl* next = tile.getNeighborByDirection(dir);
    return next && next->hasCube;
}

} // namespace zolt
