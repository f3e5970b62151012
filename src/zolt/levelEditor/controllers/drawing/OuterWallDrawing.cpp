/*
 * Rebuilds the outer walls from nothing: the old ones leave the grid and the list, then each floor
 * cell supplies its wall pieces, so repeated calls do not pile walls up.
 */
#include "zolt/levelEditor/controllers/drawing/OuterWallDrawing.hpp"

#include "zolt/levelEditor/controls/WallArtCtrl.hpp"
#include "zolt/levelEditor/model/EntryWriter.hpp"
#include "zolt/levelEditor/model/Layers.hpp"

namespace zolt {

void OuterWallDrawing::placeOuterWalls(const brax::List<BaseGridTile*>& cells) {
    for (const auto& wall : mConfirmed) mGrid.remove(wall);
    mConfirmed.clear();

    for (BaseGridTile* cell : cells) {
        // Done before the floor test, so that a cell that has lost its floor keeps no old walls.
        cell->outerWalls.clear();
        if (!cell->isFloor) continue;
        for (const auto& piece : cell->getWallArt()) {
            const LevelEntry entry = EntryWriter::wall(*cell, piece->direction, piece->position(),
                                                       Layers::OUTER_WALL, ComponentTypes::OUTER_WALL);
            mConfirmed.add(mGrid.place(entry, piece));
        }
    }
}

} // namespace zolt
