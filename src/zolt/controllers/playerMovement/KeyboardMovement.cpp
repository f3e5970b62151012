#include "zolt/controllers/playerMovement/KeyboardMovement.hpp"

#include "brax/io/KeyCodes.hpp"
#include "platform/console/Console.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/controllers/playerMovement/MouseMovement.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/ui/controls/AvatarCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"

namespace zolt {

using platform::KeyboardEvent;

namespace {

/// Empty for a key that does not move.
std::string directionOf(int keyCode) {
    using brax::KeyCodes;
    if (keyCode == KeyCodes::UP || keyCode == KeyCodes::W) return DirectionUtils::UP;
    if (keyCode == KeyCodes::DOWN || keyCode == KeyCodes::S) return DirectionUtils::DOWN;
    if (keyCode == KeyCodes::LEFT || keyCode == KeyCodes::A) return DirectionUtils::LEFT;
    if (keyCode == KeyCodes::RIGHT || keyCode == KeyCodes::D) return DirectionUtils::RIGHT;
    return {};
}

} // namespace

void KeyboardMovement::setUp() {
    PlayerMovement::setUp();
    listen();
    const auto move = [this](const platform::CommandLine& line) { tabletMoveDir(line.text(0)); };
    platform::Console::current().createCommand("tabletMoveDir", this, move, "Testing",
                                               "tablet move 'up','down','left','right'");
}

void KeyboardMovement::listen() {
    platform::Stage& stage = Zirez::instance()->stage();
    stage.addEventListener(KeyboardEvent::KEY_DOWN, this, &KeyboardMovement::onKeyDown);
    stage.addEventListener(KeyboardEvent::KEY_UP, this, &KeyboardMovement::onKeyUp);
    // The console may have taken the focus since the key went down, and it lets no release bubble.
    stage.addEventListener(KeyboardEvent::KEY_UP, this, &KeyboardMovement::onKeyUp,
                           platform::Listen::CAPTURE);
}

void KeyboardMovement::pause() {
    Zirez::instance()->stage().removeEventListeners(this);
    mHeldDirection.clear();
}

void KeyboardMovement::resume() {
    listen();
    setOverlayInput(true);
}

bool KeyboardMovement::isBlocked() const {
    const GameplayScreen* screen = GameplayScreen::instance();
    if (screen && screen->levelEditorScreen) return true;
    return GameData::somethingOverScreen() || (mMouse && mMouse->isInUse());
}

void KeyboardMovement::onKeyDown(const KeyboardEvent& event) {
    const bool wasPressed = std::ranges::count(mPressedKeys, event.keyCode) > 0;
    if (event.isRepeat && !wasPressed) return;
    if (!wasPressed) mPressedKeys.push_back(event.keyCode);
    // Any key ends the present run at the end of its step.
    mHeldDirection.clear();
    const std::string dir = directionOf(event.keyCode);
    if (!dir.empty() && !isBlocked()) moveDirection(dir);
}

void KeyboardMovement::onKeyUp(const KeyboardEvent& event) {
    std::erase(mPressedKeys, event.keyCode);
    const std::string dir = directionOf(event.keyCode);
    if (dir.empty()) return;
    if (dir == mHeldDirection) mHeldDirection.clear();
    releaseOnMobile();
}

// On a tablet every run is one step.
void KeyboardMovement::releaseOnMobile() {
    if (Zirez::instance()->isMobile()) mHeldDirection.clear();
}

void KeyboardMovement::tabletMoveDir(const std::string& dir) {
    if (DirectionUtils::opposite(dir).empty() || isInUse() || isBlocked()) return;
    moveDirection(dir);
    releaseOnMobile();
}

void KeyboardMovement::moveDirection(std::string dir) {
    mHeldDirection = dir;
    if (walkTween || !canMove(dir)) return;
    TileCtrl* next = buildTravelList(dir);
    // Across a gap a block has no neighbour link to be seen by, but it stands in the way all the same.
    if (next && next->hasBurnie) return;
    turnTo(dir);
    if (next) startStep(*next);
}

// A step crosses a gap in the floor that no wall closes.
TileCtrl* KeyboardMovement::buildTravelList(std::string_view dir) const {
    const TileData& start = avatar().currTile->data;
    const Cell next = *getNeighborCoordsByDir(*avatar().currTile, dir);
    const Cell step{next.x - start.gridX, next.y - start.gridY};
    for (Cell cell = next; GridUtils::isOnGrid(cell.x, cell.y); cell = {cell.x + step.x, cell.y + step.y})
        if (TileCtrl* tile = GridUtils::getTileByGridIdx(cell.x, cell.y)) return tile;
    return nullptr;
}

void KeyboardMovement::continueRun() {
    resetWalkTween();
    updateNewDirection();
}

void KeyboardMovement::updateNewDirection() {
    if (isInUse()) moveDirection(mHeldDirection);
}

void KeyboardMovement::resetWalkTween() {
    PlayerMovement::resetWalkTween();
    releaseOnMobile();
}

} // namespace zolt
