/*
 * Walks the avatar one step at a time for the keyboard and the mouse control. startStep pushes the
 * cube ahead, pulls the one behind and starts the tween; onWalkTweenFinished then settles the
 * arrival and chooses between harm, a win and continueRun, where each control decides whether to
 * go on. Cubes change cells at the start of a step, but the avatar does so at its end. While
 * walkTween is set, a step is under way or fire has stopped the walk.
 */
#include "zolt/controllers/playerMovement/PlayerMovement.hpp"

#include "brax/audio/SoundManager.hpp"
#include "platform/core/Parking.hpp"
#include "platform/runtime/Easing.hpp"
#include "zolt/controllers/flammability/Gas.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/ui/controls/AvatarCtrl.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/CubeDispenserCtrl.hpp"
#include "zolt/ui/controls/FlameSwitchCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/utils/RecursionUtils.hpp"
#include "zolt/utils/WallUtils.hpp"

namespace zolt {

using brax::SoundManager;

namespace {

using Dir = DirectionUtils;

void playOneOf(const brax::List<std::string>& sounds) {
    SoundManager::play(sounds.getRandom());
}

/// Gas that lay under a pulled cube reaches out to the cells around it.
void spillGasFrom(TileCtrl& source) {
    // To be called only for a cell that has gas, since its gasRef is followed here. It reaches the
    // direct neighbours and no further.
    for (TileCtrl* tile : source.openNeighbors)
        if (!tile->hasFlammableGas && RecursionUtils::reaches(*tile, source)) source.gasRef->cover(*tile);
}

} // namespace

void PlayerMovement::update(brax::TimeSpan& dt) {
    if (walkTween) walkTween->update(dt);
}

std::optional<PlayerMovement::Cell> PlayerMovement::getNeighborCoordsByDir(const TileCtrl& tile,
                                                                           std::string_view dir) {
    // Rows count downwards: from cell (3, 2), LEFT gives (2, 2) and UP gives (3, 1). The result
    // may lie off the grid, and text that is no direction gives none.
    const int dx = (dir == Dir::RIGHT) - (dir == Dir::LEFT);
    const int dy = (dir == Dir::DOWN) - (dir == Dir::UP);
    if (dx == 0 && dy == 0) return std::nullopt;
    return Cell{tile.data.gridX + dx, tile.data.gridY + dy};
}

CubeCtrl* PlayerMovement::getCubeByGridIdx(int x, int y) const {
    return GridUtils::findOnCell(mCubes, x, y);
}

bool PlayerMovement::canMove(std::string_view dir) const {
    return !WallUtils::isBlockedByWall(dir, *mAvatar->currTile);
}

// Two walls can stop a shift, one at the avatar's cell and one at the cube's. Without a cube only
// the first counts, and shiftCube then does nothing.
bool PlayerMovement::canShift(const CubeCtrl* cube, const TileCtrl& from, std::string_view dir) {
    if (WallUtils::isBlockedByWall(dir, from)) return false;
    return !cube || (cube->canMove && !WallUtils::isBlockedByWall(dir, *cube->parentTile));
}

bool PlayerMovement::canPush(const TileCtrl* dest, const TileCtrl& from, std::string_view dir) const {
    return dest && !dest->hasCube && canShift(currPushCube.get(), from, dir);
}

bool PlayerMovement::canPull(const TileCtrl& from, std::string_view dir) const {
    return canShift(currPullCube.get(), from, dir);
}

bool PlayerMovement::tryPushCode(TileCtrl* dest, std::string_view dir) {
    if (!canPush(dest, *mAvatar->currTile, dir)) return false;
    shiftCube(*dest, Shift::PUSH);
    playOneOf(pushPullSounds);
    return true;
}

void PlayerMovement::tryPullCode(std::string_view dir) {
    if (!GameData::COUPLE_MODE_ON || !canPull(*mAvatar->currTile, dir)) return;
    // The pulled cube goes to the cell that the avatar is about to leave, which is still currTile
    // because arrive has not run yet.
    shiftCube(*mAvatar->currTile, Shift::PULL);
    playOneOf(pushPullSounds);
}

void PlayerMovement::shiftCube(TileCtrl& dest, Shift mode) {
    const auto& cube = mode == Shift::PUSH ? currPushCube : currPullCube;
    if (!cube) return;
    TileCtrl& freed = *cube->parentTile;
    // Both flags change before the openings are found again, and the gas moves only after that,
    // because its flow follows openNeighbors.
    freed.hasCube = false;
    dest.hasCube = true;
    GridUtils::findAllOpenings();

    Gas::flowInto(freed);
    if (mode == Shift::PULL && freed.hasFlammableGas) spillGasFrom(freed);

    cube->placeOn(dest);
    // Checked once the cube has been placed, so that it catches fire on its new cell.
    if (dest.hasLitBurner() && cube->isFlammable) cube->ignite();
}

void PlayerMovement::turnTo(const std::string& dir) {
    mCurrDir = dir;
    mAvatar->face(dir);
}

// False only if the cube ahead cannot be pushed. Walking right from column 3, a cube on 4 goes to
// 5, one on 2 goes to 3, and the avatar walks to 4. The push is tried first, so a refused step
// leaves the cube behind where it was; a refused pull does not stop the step.
bool PlayerMovement::startStep(TileCtrl& next) {
    if (next.hasCube) {
        currPushCube = refTo(getCubeByGridIdx(next.data.gridX, next.data.gridY));
        if (!tryPushCode(next.getNeighborByDirection(mCurrDir), mCurrDir)) {
            resetWalkTween();
            return false;
        }
    }
    const TileCtrl* behind = mAvatar->currTile->getNeighborByDirection(Dir::opposite(mCurrDir));
    if (behind && behind->hasCube) {
        currPullCube = refTo(getCubeByGridIdx(behind->data.gridX, behind->data.gridY));
        tryPullCode(mCurrDir);
    }
    tweenBetween(next);
    return true;
}

void PlayerMovement::tweenBetween(TileCtrl& next) {
    currEndTile = &next;
    mAvatar->act("move");

    const bool sideways = mCurrDir == Dir::LEFT || mCurrDir == Dir::RIGHT;
    const auto coordinate = [&](const TileCtrl& tile) { return sideways ? tile.x() : tile.y(); };
    // The old tween may be the one whose onFinished is still running, when continueRun has led
    // here, so it is retired and not just overwritten.
    platform::retire(walkTween);
    walkTween = make<brax::PropTween>(mAvatar, sideways ? "x" : "y", coordinate(*mAvatar->currTile),
                                      coordinate(next), MOVE_SEC_SPEED, platform::easing::strongEaseOut);
    walkTween->onFinished.addDelegate(this, &PlayerMovement::onWalkTweenFinished);
}

// Needs the currEndTile that tweenBetween has set. Until now the avatar has counted as standing on
// the cell it left, also for a gas that explodes during the step.
TileCtrl& PlayerMovement::arrive() {
    mAvatar->currTile->hasAvatar = false;
    mAvatar->currTile = currEndTile;
    currEndTile->hasAvatar = true;
    playOneOf(playerMoveSounds);
    for (const auto& dispenser : GameplayScreen::instance()->dispensers)
        dispenser->followAvatar(*currEndTile);
    return *currEndTile;
}

void PlayerMovement::onWalkTweenFinished() {
    const TileCtrl& tile = arrive();
    // Fire is looked at first, so an avatar that burns toggles no switch and cannot win on this
    // cell.
    if (tile.isOnFire || tile.hasLitBurner()) {
        // The finished walk stays, so that no further step can start.
        onAvatarHurt.trigger(GameData::FIRE_HURT);
        SoundManager::play("fireBurn");
        return pause();
    }
    if (tile.flameSwitchRef) tile.flameSwitchRef->toggle();

    if (PHUtils::isHarmful(tile.data.phVal)) {
        // Here and at the portal the walk is reset before the trigger, so that listeners find no
        // step under way.
        resetWalkTween();
        onAvatarHurt.trigger(GameData::LIQUID_HURT);
        pause();
    } else if (tile.isPortal) {
        resetWalkTween();
        onWin.trigger();
    } else {
        continueRun();
    }
}

void PlayerMovement::resetWalkTween() {
    platform::retire(walkTween);
}

void PlayerMovement::setOverlayInput(bool enabled) const {
    for (const auto& cube : mCubes) cube->setOverlayInput(enabled);
}

} // namespace zolt
