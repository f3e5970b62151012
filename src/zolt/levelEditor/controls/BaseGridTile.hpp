#pragma once

#include "platform/text/TextField.hpp"
#include "zolt/levelEditor/model/GameComponent.hpp"

namespace zolt {

class WallArtCtrl;

/// One cell of the editor's grid, with all that stands on it.
class BaseGridTile : public platform::MovieClip {
public:
    static constexpr double SIZE = 70;

    int gridX = 0;
    int gridY = 0;
    /// Also while its floor waits to be confirmed.
    bool isFloor = false;
    std::string puddleID;
    /// A `Wall` mark for each side that was given an outer wall.
    brax::List<std::string> outerWalls;
    Components myComponents;

    platform::TextField& gridText() const { return child<platform::TextField>("grid_txt"); }

    /// Null beyond the grid, and for any but the four main directions.
    BaseGridTile* getNeighborByDirection(std::string_view dir) const;
    /// It and its neighbour on that side are floor, so a wall may stand between them.
    bool isFloorOnBothSidesOf(std::string_view side) const;
    /// A new piece of wall for each side with no floor beyond it. Those sides are marked in `outerWalls`.
    brax::List<Ref<WallArtCtrl>> getWallArt();
    /// The first of that type, or null.
    Ref<GameComponent> getComponentByType(std::string_view type) const;
    bool holdsAny(const std::vector<std::string>& types) const;
};

} // namespace zolt
