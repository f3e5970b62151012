/*
 * Answers questions about the current room's grid from a row-by-row table of tile pointers.
 * initTiles must run before any lookup, and the tiles and puddles are held weakly, so their owner
 * decides how long they live.
 */
#include "zolt/utils/GridUtils.hpp"

#include "zolt/model/Puddle.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"

namespace zolt {

void GridUtils::initTiles(const Ref<TileList>& tiles) {
    sTiles = tiles;
    sCells.fill(nullptr);
    for (const auto& tile : tiles->iterator()) {
        if (!isOnGrid(tile->data.gridX, tile->data.gridY)) continue;
        TileCtrl*& cell = sCells[static_cast<std::size_t>(tile->data.gridY * TOTAL_COLS + tile->data.gridX)];
        // If two tiles claim one cell, the first stays.
        if (!cell) cell = tile.get();
    }
}

void GridUtils::forgetTiles(const TileList& tiles) {
    // A list that has already been replaced must not wipe the cells of its successor.
    if (sTiles.lock().get() == &tiles) sCells.fill(nullptr);
}

TileCtrl* GridUtils::getTileByGridIdx(int x, int y) {
    if (!isOnGrid(x, y) || sTiles.expired()) return nullptr;
    return sCells[static_cast<std::size_t>(y * TOTAL_COLS + x)];
}

Ref<Puddle> GridUtils::getPuddleByID(std::string_view id) {
    const auto puddles = sPuddles.lock();
    return puddles ? puddles->single([&](const Ref<Puddle>& puddle) { return puddle->id == id; }) : nullptr;
}

bool GridUtils::checkCubeAdjacency(const TileCtrl& tile, const CubeCtrl& cube) {
    const TileCtrl* there = cube.parentTile;
    if (!there || !there->hasCube) return false;
    // The distances are added, so a diagonal neighbour gives 2 and the same cell gives 0; neither
    // counts as adjacent.
    return std::abs(there->data.gridX - tile.data.gridX) + std::abs(there->data.gridY - tile.data.gridY) == 1;
}

void GridUtils::findAllOpenings() {
    const auto tiles = sTiles.lock();
    if (!tiles) return;
    for (const auto& tile : *tiles) {
        tile->findOpenNeighbors();
        tile->findOpenDiagonals();
    }
}

} // namespace zolt
