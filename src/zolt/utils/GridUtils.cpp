#include "zolt/utils/GridUtils.hpp"

#include "zolt/model/Puddle.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"

namespace zolt {

TileCtrl* GridUtils::getTileByGridIdx(int x, int y) {
    if (const auto tiles = sTiles.lock()) {
        for (const auto& tile : tiles->iterator())
            if (tile->isAt(x, y)) return tile.get();
    }
    return nullptr;
}

Ref<Puddle> GridUtils::getPuddleByID(std::string_view id) {
    const auto puddles = sPuddles.lock();
    return puddles ? puddles->single([&](const Ref<Puddle>& puddle) { return puddle->id == id; }) : nullptr;
}

bool GridUtils::checkCubeAdjacency(const TileCtrl& tile, const CubeCtrl& cube) {
    const TileCtrl* there = cube.parentTile;
    if (!there || !there->hasCube) return false;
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
