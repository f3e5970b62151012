#include "zolt/controllers/playerMovement/MouseMovement.hpp"

#include "platform/input/MouseEvent.hpp"
#include "zolt/controllers/playerMovement/KeyboardMovement.hpp"
#include "zolt/ui/controls/AvatarCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"

namespace zolt {

using platform::MouseEvent;

namespace {

/// Empty unless the two are different cells of one row or one column.
std::string directionBetween(const TileData& from, const TileData& to) {
    const int dx = to.gridX - from.gridX;
    const int dy = to.gridY - from.gridY;
    if ((dx == 0) == (dy == 0)) return {};
    if (dx == 0) return dy < 0 ? DirectionUtils::UP : DirectionUtils::DOWN;
    return dx < 0 ? DirectionUtils::LEFT : DirectionUtils::RIGHT;
}

} // namespace

void MouseMovement::setUp() {
    PlayerMovement::setUp();
    listen();
}

void MouseMovement::listen() {
    for (const auto& tile : *mTiles) {
        tile->removeEventListeners(this);
        tile->addEventListener(MouseEvent::MOUSE_DOWN, this,
                               [this, pressed = tile.get()] { onTileDown(*pressed); });
        tile->addEventListener(MouseEvent::MOUSE_UP, this, &MouseMovement::onTileUp);
    }
}

// It would miss the button's release, and a hurt avatar would run on.
void MouseMovement::pause() {
    for (const auto& tile : *mTiles) tile->removeEventListeners(this);
    mUpHappened = true;
}

void MouseMovement::resume() {
    setOverlayInput(true);
    listen();
}

void MouseMovement::onTileDown(const TileCtrl& targetTile) {
    // The step of a tapped key outlasts the key, and two walks at once would tear the avatar from its cell.
    if (targetTile.hasCube || walkTween || mKeyboard->isInUse() || mKeyboard->walkTween) return;
    const std::string dir = directionBetween(avatar().currTile->data, targetTile.data);
    if (dir.empty()) return;
    mUpHappened = false;
    if (!canMove(dir)) return;
    turnTo(dir);
    findTravelTilesBetween(targetTile);
    if (!tilesToTravel.isEmpty()) takeNextStep();
}

// A gap in the floor ends the run.
void MouseMovement::findTravelTilesBetween(const TileCtrl& targetTile) {
    tilesToTravel.clear();
    for (TileCtrl* tile = avatar().currTile; !tile->equals(targetTile);) {
        tile = tile->getNeighborByDirection(currDir());
        if (!tile) return;
        tilesToTravel.add(tile);
    }
}

void MouseMovement::takeNextStep() {
    if (startStep(*tilesToTravel.popFront())) setOverlayInput(false);
}

void MouseMovement::continueRun() {
    if (mUpHappened || tilesToTravel.isEmpty() || !canMove(currDir()))
        resetWalkTween();
    else
        takeNextStep();
}

void MouseMovement::resetWalkTween() {
    if (walkTween) setOverlayInput(true);
    PlayerMovement::resetWalkTween();
}

} // namespace zolt
