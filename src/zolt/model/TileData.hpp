#pragma once

#include "zolt/utils/PHUtils.hpp"

namespace zolt {

/// Where a floor cell lies, and what its liquid is.
struct TileData {
    int gridX = 0;
    int gridY = 0;
    /// A `LiquidType`; empty on a dry cell, like `puddleID`.
    std::string substanceType;
    std::string puddleID;
    /// The shape code of its liquid (see `TileUtils`), from the first melt that reaches the cell.
    std::string morphID;
    int phVal = PHUtils::NEUTRAL;
};

} // namespace zolt
