#pragma once

#include <string_view>

namespace zolt {

class TileCtrl;

/// What closes a side of a cell.
struct WallUtils {
    /// A wooden block on the next cell counts as a wall.
    static bool isBlockedByWall(std::string_view dir, const TileCtrl& tile);
    static bool isBlockedByCube(std::string_view dir, const TileCtrl& tile);
};

} // namespace zolt
