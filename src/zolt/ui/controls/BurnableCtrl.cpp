/*
 * Runs a fire from the lighting of a cube or block to its removal from the display. A subclass
 * hooks up its art with `watchFire`, and its `ignite` takes the object off the grid before `burn`
 * marks the cells that the flames reach. From there the art's frames drive the rest: frame 7 hands
 * the fire to the neighbours, "safe" clears the marks and "ignited" removes the object. `burn`
 * reads `parentTile` untested, so it must be set by then.
 */
#include "zolt/ui/controls/BurnableCtrl.hpp"

#include "brax/audio/SoundManager.hpp"
#include "brax/display/DisplayUtils.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/controllers/flammability/Gas.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/ui/controls/BurnieBlockCtrl.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/CubeOverlay.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/utils/RecursionUtils.hpp"
#include "zolt/utils/RoomArt.hpp"

namespace zolt {

namespace {

constexpr int CHAIN_REACTION_FRAME = 7;

} // namespace

void BurnableCtrl::watchFire(brax::GuiControl& art) {
    art.addFrameDelegate(CHAIN_REACTION_FRAME, this, &BurnableCtrl::startChainReaction);
    art.addFrameDelegate("safe", this, &BurnableCtrl::putOut);
    art.addFrameDelegate("ignited", this, [this] { removeFromParent(); });
}

void BurnableCtrl::burn(brax::GuiControl& art) {
    art.playFrom("ignite");
    Zirez::instance()->zoltTracker().ignitedASolid();
    brax::SoundManager::play("gasCubeExplode", Zirez::instance()->videDozadIduvura().burnie_explosionST());
    mIsBurning = parentTile->isOnFire = true;

    // The mask is built anew, one piece for each cell reached, since pieces left in it would count
    // towards this fire's shape too.
    auto& mask = art.clip("puddleMask_mc");
    brax::DisplayUtils::removeAllChildren(mask);
    tilesOnFire.clear();
    bool reachesAvatar = false;
    for (TileCtrl* tile : parentTile->allSurroundingTiles) {
        if (!RecursionUtils::reachesWithinRange(*tile, *parentTile)) continue;
        tile->isOnFire = true;
        tilesOnFire.add(tile);
        RoomArt::addMaskPiece(*this, mask, tile->position());
        keepInFront(*tile);
        reachesAvatar = reachesAvatar || tile->hasAvatar;
    }
    // Only once the whole fire stands.
    if (reachesAvatar) burnAvatar();
}

// The cell of a cube that does not burn is on fire all the same, but the cube stays in front of the flames,
// so that it does not look as if it burnt.
void BurnableCtrl::keepInFront(const TileCtrl& tile) const {
    CubeCtrl* cube = GameplayScreen::instance()->getCubeByGridIDX(tile.data.gridX, tile.data.gridY);
    platform::Sprite* layer = parent();
    if (!cube || cube->isFlammable || !layer || cube->parent() != layer) return;
    if (layer->getChildIndex(*cube) > layer->getChildIndex(*this)) return;
    // With the cube at 2, its overlay at 3 and the flames at 5, the cube goes to 5 and the overlay
    // drops to 2; raising the overlay to 5 as well leaves flames 3, cube 4, overlay 5.
    layer->setChildIndex(*cube, layer->getChildIndex(*this));
    const auto& overlay = cube->cubeOverlayRef;
    if (overlay && overlay->parent() == layer && layer->getChildIndex(*overlay) < layer->getChildIndex(*cube))
        layer->setChildIndex(*overlay, layer->getChildIndex(*cube));
}

void BurnableCtrl::burnAvatar() {
    onAvatarHurt.trigger(GameData::FIRE_HURT);
    brax::SoundManager::play("fireBurn");
    GameplayScreen::instance()->pauseMovement();
}

void BurnableCtrl::startChainReaction() {
    if (!parentTile) return;
    // Each neighbour that ignites opens its cell, so every search sees the grid as the one before left it.
    for (TileCtrl* tile : parentTile->allSurroundingTiles) {
        // Tested afresh instead of taken from `tilesOnFire`, because a cell that was shut when
        // this fire began may be open by now.
        if (!RecursionUtils::reachesWithinRange(*tile, *parentTile)) continue;
        igniteSolidsOn(*tile);
        if (tile->gasRef) tile->gasRef->igniteGasTiles();
    }
}

void BurnableCtrl::igniteCubeOn(const TileCtrl& tile) {
    BurnableCtrl* cube = tile.flammableCube();
    if (cube) cube->catchFire();
}

void BurnableCtrl::igniteBlockOn(const TileCtrl& tile) {
    BurnableCtrl* block = tile.woodenBlock();
    if (block) block->catchFire();
}

void BurnableCtrl::catchFire() {
    // The mark is set before `ignite` runs, so a second fire that reaches the object finds it lit
    // and leaves it alone.
    if (!std::exchange(isOnFire, true)) ignite();
}

void BurnableCtrl::putOut() {
    mIsBurning = isOnFire = false;
    // `burn` marks the object's own cell without listing it in `tilesOnFire`, so that mark is
    // taken back separately.
    if (parentTile) parentTile->isOnFire = false;
    for (TileCtrl* tile : tilesOnFire) tile->isOnFire = false;
    tilesOnFire.clear();
}

} // namespace zolt
