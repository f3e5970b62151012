#pragma once

#include "brax/struct/List.hpp"
#include "brax/ui/GuiControl.hpp"
#include "platform/text/TextField.hpp"
#include "zolt/Base.hpp"
#include "zolt/model/TileData.hpp"

namespace zolt {

class BurnerCtrl;
class BurnieBlockCtrl;
class CubeCtrl;
class CubeDispenserCtrl;
class FlameSwitchCtrl;
class Gas;
class LiquidHolderCtrl;

/// A floor cell: what stands on it, its neighbours, and into which of them things can move or spread.
///
/// All that it points to belongs to the same build of the level, and ends with it.
class TileCtrl : public brax::GuiControl {
public:
    TileData data;

    bool isOnFire = false;
    /// A wooden block.
    bool hasBurnie = false;
    bool hasBurner = false;
    bool hasCube = false;
    bool hasFlammableGas = false;
    bool hasDispenser = false;
    bool hasFlameSwitch = false;
    /// The lift.
    bool isPortal = false;
    bool hasAvatar = false;
    BurnerCtrl* burnerRef = nullptr;
    FlameSwitchCtrl* flameSwitchRef = nullptr;
    CubeDispenserCtrl* dispenserRef = nullptr;
    Gas* gasRef = nullptr;
    /// The cloud that shows on it.
    Ref<brax::GuiControl> gasHolder;

    Ref<LiquidHolderCtrl> myLiquidHolder;
    /// Its liquid view has replaced an earlier one, and so cross-fades instead of appearing.
    bool swappable = false;
    std::string facingType;

    // Null where there is no floor.
    TileCtrl* above = nullptr;
    TileCtrl* below = nullptr;
    TileCtrl* left = nullptr;
    TileCtrl* right = nullptr;
    TileCtrl* upperLeft = nullptr;
    TileCtrl* upperRight = nullptr;
    TileCtrl* lowerLeft = nullptr;
    TileCtrl* lowerRight = nullptr;
    /// Clockwise from the upper left.
    brax::List<TileCtrl*> allSurroundingTiles;
    /// Left, right, below, above: those behind no wall that hold no cube and no wooden block.
    brax::List<TileCtrl*> openNeighbors;
    brax::List<TileCtrl*> openDiagonals;
    /// The mark of a path search.
    bool visited = false;

    /// For debugging; it is hidden.
    platform::TextField& gridText() const { return child<platform::TextField>("grid_txt"); }
    static int getRandomArtFrame();

    void findAllSurrounding();
    void findOpenNeighbors();
    void findOpenDiagonals();
    /// Whether walls close both sides, or cubes do.
    bool hasDiagonalBlockage(std::string_view first, std::string_view second) const;

    /// Null for a diagonal.
    TileCtrl* getNeighborByDirection(std::string_view dir) const;
    std::string getDirectionOf(const TileCtrl& tile) const;
    bool isAt(int gridX, int gridY) const { return data.gridX == gridX && data.gridY == gridY; }
    bool equals(const TileCtrl& tile) const { return isAt(tile.data.gridX, tile.data.gridY); }
    bool isWithinRangeOf(const TileCtrl& centre) const { return centre.allSurroundingTiles.contains(this); }
    bool isAvatarAdjacentToMe() const;
    /// Whether a cube or a wooden block stands on it.
    bool isOccupied() const { return hasCube || hasBurnie; }
    bool hasLitBurner() const;
    // What can burn on it, or null.
    CubeCtrl* flammableCube() const;
    BurnieBlockCtrl* woodenBlock() const;

    /// Gives it a new liquid view, not yet displayed, with that art tinted for its pH.
    void makeLiquidHolder(const std::string& symbol);
    /// The same, in the shape that joins it to the rest of its puddle.
    void addMorphShape();
    /// Puts that shape into the view's second layer as well.
    void updateLiquid2(int ph);

    void addGas(Gas& gas);
    /// Takes the cloud away, and puts out a fire under it.
    void removeGas();
    /// Takes the cloud away.
    void clearGas();

protected:
    void setUp() override;
};

} // namespace zolt
