#pragma once

#include "zolt/levelEditor/controls/BaseGridTile.hpp"

namespace zolt {

/// Finds the cells of the open editor's grid.
class BaseTileUtils {
public:
    static void init(brax::List<BaseGridTile*> cells) { sCells = std::move(cells); }

    /// Null outside the grid.
    static BaseGridTile* getBaseTileByGridIdx(int gridX, int gridY) {
        return sCells.single(
            [=](BaseGridTile* cell) { return cell->gridX == gridX && cell->gridY == gridY; });
    }

private:
    static inline brax::List<BaseGridTile*> sCells;
};

} // namespace zolt
