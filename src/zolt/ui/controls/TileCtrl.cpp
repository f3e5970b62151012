/*
 * Keeps one floor cell's links to its neighbours and builds the liquid and gas that show on it.
 * findAllSurrounding() sets the eight links, and the searches for open neighbours and diagonals
 * then filter them by walls, cubes and wooden blocks. The resulting lists are snapshots, so they
 * must be rebuilt when something that blocks has moved. The puddle shapes and the test for an
 * adjacent avatar read the open neighbours, and so depend on that order.
 */
#include "zolt/ui/controls/TileCtrl.hpp"

#include "brax/display/DisplayUtils.hpp"
#include "platform/data/Random.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/ui/controls/BurnerCtrl.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/LiquidHolderCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/utils/DirectionUtils.hpp"
#include "zolt/utils/RoomArt.hpp"
#include "zolt/utils/TileUtils.hpp"
#include "zolt/utils/WallUtils.hpp"

namespace zolt {

namespace {

using Dir = DirectionUtils;

constexpr int FLOOR_LOOKS = 4;
constexpr int CLOUD_LOOKS = 6;

struct Link {
    TileCtrl* TileCtrl::*neighbor;
    int dx;
    int dy;
    const std::string& dir;
};

// Grid y grows downwards, so "above" is dy -1. The order here is also the order of
// allSurroundingTiles.
const Link LINKS[] = {
    {&TileCtrl::upperLeft, -1, -1, Dir::UPPER_LEFT},  {&TileCtrl::above, 0, -1, Dir::UP},
    {&TileCtrl::upperRight, 1, -1, Dir::UPPER_RIGHT}, {&TileCtrl::right, 1, 0, Dir::RIGHT},
    {&TileCtrl::lowerRight, 1, 1, Dir::LOWER_RIGHT},  {&TileCtrl::below, 0, 1, Dir::DOWN},
    {&TileCtrl::lowerLeft, -1, 1, Dir::LOWER_LEFT},   {&TileCtrl::left, -1, 0, Dir::LEFT},
};

int randomFrame(int frames) {
    // Rounding up gives frames 1 to the count: with 4 frames, 0.6 gives 2.4 and so frame 3. A draw
    // of exactly 0 would give frame 0, which the lower bound lifts to 1.
    return std::max(1, static_cast<int>(std::ceil(platform::Random::next() * frames)));
}

// Tints the layer for the pH and replaces whatever art its mount held.
void fillLiquidLayer(platform::MovieClip& layer, const std::string& symbol, int ph) {
    Zirez::updateLiquidColor(ph, layer);
    brax::DisplayUtils::clearAndMount(layer.clip("mount_mc"), RoomArt::shared<platform::MovieClip>(symbol));
}

} // namespace

void TileCtrl::setUp() {
    GuiControl::setUp();
    gridText().selectable = false;
    gridText().setVisible(false);
}

int TileCtrl::getRandomArtFrame() {
    return randomFrame(FLOOR_LOOKS);
}

void TileCtrl::findAllSurrounding() {
    allSurroundingTiles.clear();
    for (const Link& link : LINKS) {
        TileCtrl* tile = GridUtils::getTileByGridIdx(data.gridX + link.dx, data.gridY + link.dy);
        // Past the edge of the floor there is no tile; the link is left as it was and the list
        // gets no entry.
        if (!tile) continue;
        this->*link.neighbor = tile;
        allSurroundingTiles.add(tile);
    }
}

void TileCtrl::findOpenNeighbors() {
    openNeighbors.clear();
    const auto consider = [this](TileCtrl* tile, std::string_view side) {
        // Walls are tested from this cell's side, while occupancy is the neighbour's.
        if (tile && !tile->isOccupied() && !WallUtils::isBlockedByWall(side, *this)) openNeighbors.add(tile);
    };
    consider(left, Dir::LEFT);
    consider(right, Dir::RIGHT);
    consider(below, Dir::DOWN);
    consider(above, Dir::UP);
}

void TileCtrl::findOpenDiagonals() {
    openDiagonals.clear();
    // The sides are those of the diagonal cell that face this one.
    const auto consider = [this](TileCtrl* tile, std::string_view side, std::string_view otherSide) {
        if (tile && !tile->isOccupied() && !tile->hasDiagonalBlockage(side, otherSide))
            openDiagonals.add(tile);
    };
    // Seen from the upper left cell, this one lies down and to the right, so those two sides
    // decide whether the corner is open.
    consider(upperLeft, Dir::DOWN, Dir::RIGHT);
    consider(upperRight, Dir::DOWN, Dir::LEFT);
    consider(lowerLeft, Dir::UP, Dir::RIGHT);
    consider(lowerRight, Dir::UP, Dir::LEFT);
}

bool TileCtrl::hasDiagonalBlockage(std::string_view first, std::string_view second) const {
    // Both sides must be closed by the same kind of obstacle. A wall on one side and a cube on the
    // other leave the diagonal open.
    return (WallUtils::isBlockedByWall(first, *this) && WallUtils::isBlockedByWall(second, *this)) ||
           (WallUtils::isBlockedByCube(first, *this) && WallUtils::isBlockedByCube(second, *this));
}

TileCtrl* TileCtrl::getNeighborByDirection(std::string_view dir) const {
    if (dir == Dir::LEFT) return left;
    if (dir == Dir::RIGHT) return right;
    if (dir == Dir::UP) return above;
    return dir == Dir::DOWN ? below : nullptr;
}

std::string TileCtrl::getDirectionOf(const TileCtrl& tile) const {
    // Neighbours are compared by address, so another tile object with the same coordinates does
    // not match. The result for a stranger is a sentence, not an empty string.
    for (const Link& link : LINKS)
        if (this->*link.neighbor == &tile) return link.dir;
    return "Tile passed in is not one of my neighbors";
}

bool TileCtrl::isAvatarAdjacentToMe() const {
    // An avatar next door but behind a wall does not count, since only open neighbours are looked
    // at.
    return std::ranges::any_of(openNeighbors.iterator(), &TileCtrl::hasAvatar);
}

bool TileCtrl::hasLitBurner() const {
    return burnerRef && burnerRef->isOn;
}

CubeCtrl* TileCtrl::flammableCube() const {
    // The cube is looked up by grid position on the current screen; the hasCube flag plays no
    // part.
    CubeCtrl* cube = GameplayScreen::instance()->getCubeByGridIDX(data.gridX, data.gridY);
    return cube && cube->isFlammable ? cube : nullptr;
}

BurnieBlockCtrl* TileCtrl::woodenBlock() const {
    return GameplayScreen::instance()->getBurnieByGridIDX(data.gridX, data.gridY);
}

void TileCtrl::makeLiquidHolder(const std::string& symbol) {
    myLiquidHolder = RoomArt::ofScreen<LiquidHolderCtrl>("LiquidHolder");
    myLiquidHolder->parentTile = this;
    myLiquidHolder->puddleID = data.puddleID;
    myLiquidHolder->liquidType = data.substanceType;
    myLiquidHolder->setMouseInput(false);
    myLiquidHolder->setPosition(position());
    myLiquidHolder->dummyText().setText("PH:" + std::to_string(data.phVal));
    myLiquidHolder->dummyText().setVisible(false);
    fillLiquidLayer(myLiquidHolder->liquid1MC(), symbol, data.phVal);
}

void TileCtrl::addMorphShape() {
    if (data.substanceType == LiquidType::EMPTY) return;
    // The digits lie as on a numeric keypad: 2 below, 4 left, 6 right, 8 above. With an empty
    // morphID, a puddle that goes on below and to the right gives "26" and the symbol "Liquid26".
    // Digits are appended, so morphID must not yet hold them. A missing neighbour is never in
    // openNeighbors, so it is not dereferenced.
    for (const auto& [tile, digit] : {std::pair{below, '2'}, {left, '4'}, {right, '6'}, {above, '8'}})
        if (openNeighbors.contains(tile) && tile->data.puddleID == data.puddleID) data.morphID += digit;
    TileUtils::setFacingType(*this);
    makeLiquidHolder("Liquid" + data.morphID);
}

void TileCtrl::updateLiquid2(int ph) {
    // Needs the view and the morphID that addMorphShape() made. The first layer keeps its colour.
    fillLiquidLayer(myLiquidHolder->liquid2MC(), "Liquid" + data.morphID, ph);
}

void TileCtrl::addGas(Gas& gas) {
    gasHolder = RoomArt::shared("GasHolder");
    gasHolder->clip("artSwitch_mc").stopAt(randomFrame(CLOUD_LOOKS));
    gasHolder->setPosition(position());
    gasHolder->playFrom("toOn");
    GameplayScreen::instance()->gasLayer().addChild(gasHolder);
    hasFlammableGas = true;
    gasRef = &gas;
}

void TileCtrl::removeGas() {
    // The cloud must be tested before clearGas() drops it. Without a cloud, a fire on the tile has
    // another fuel and goes on burning.
    if (gasHolder) isOnFire = false;
    clearGas();
}

void TileCtrl::clearGas() {
    if (gasHolder) gasHolder->removeFromParent();
    gasHolder = nullptr;
    hasFlammableGas = false;
    gasRef = nullptr;
}

} // namespace zolt
