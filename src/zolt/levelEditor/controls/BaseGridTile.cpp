/*
 * Answers what adjoins a grid cell and what stands on it. Neighbours are looked up by grid index,
 * and outer walls follow from the floor: a side stays open only when the cell beyond exists and is
 * floor.
 */
#include "zolt/levelEditor/controls/BaseGridTile.hpp"

#include <algorithm>

#include "zolt/levelEditor/controls/WallArtCtrl.hpp"
#include "zolt/levelEditor/model/Wall.hpp"
#include "zolt/levelEditor/utils/BaseTileUtils.hpp"
#include "zolt/utils/DirectionUtils.hpp"

namespace zolt {

// Left gives dx -1 and dy 0. An unknown direction leaves both 0, which would be the cell itself,
// so it yields null.
BaseGridTile* BaseGridTile::getNeighborByDirection(std::string_view dir) const {
    const int dx = (dir == DirectionUtils::RIGHT) - (dir == DirectionUtils::LEFT);
    const int dy = (dir == DirectionUtils::DOWN) - (dir == DirectionUtils::UP);
    return dx || dy ? BaseTileUtils::getBaseTileByGridIdx(gridX + dx, gridY + dy) : nullptr;
}

bool BaseGridTile::isFloorOnBothSidesOf(std::string_view side) const {
    const BaseGridTile* beyond = getNeighborByDirection(side);
    return isFloor && beyond && beyond->isFloor;
}

// At the edge of the grid there is no cell beyond, so that side is closed too. For a cell at (140,
// 70) the right wall goes to (210, 70) and the bottom one to (140, 140).
brax::List<Ref<WallArtCtrl>> BaseGridTile::getWallArt() {
    brax::List<Ref<WallArtCtrl>> pieces;
    const auto close = [&](const std::string& side, const std::string& mark, platform::Point position) {
        const BaseGridTile* beyond = getNeighborByDirection(side);
        if (beyond && beyond->isFloor) return;
        outerWalls.add(mark);
        pieces.add(WallArtCtrl::onSide(side, position));
    };
    close(DirectionUtils::LEFT, Wall::LEFT, position());
    close(DirectionUtils::RIGHT, Wall::RIGHT, {x() + SIZE, y()});
    close(DirectionUtils::UP, Wall::TOP, position());
    close(DirectionUtils::DOWN, Wall::BOTTOM, {x(), y() + SIZE});
    return pieces;
}

Ref<GameComponent> BaseGridTile::getComponentByType(std::string_view type) const {
    return myComponents.single(
        [type](const Ref<GameComponent>& component) { return component->type == type; });
}

bool BaseGridTile::holdsAny(const std::vector<std::string>& types) const {
    return std::ranges::any_of(
        types, [this](const std::string& type) { return getComponentByType(type) != nullptr; });
}

} // namespace zolt
