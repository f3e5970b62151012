#include <optional>

#include "brax/audio/SoundManager.hpp"
#include "brax/content/ContentManager.hpp"
#include "brax/display/DisplayUtils.hpp"
#include "platform/core/Parking.hpp"
#include "platform/display/Stage.hpp"
#include "zolt/controllers/playerMovement/KeyboardMovement.hpp"
#include "zolt/controllers/playerMovement/MouseMovement.hpp"
#include "zolt/levelEditor/model/ComponentTypes.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/ui/controls/AvatarCtrl.hpp"
#include "zolt/ui/controls/CubeDispenserCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"
#include "zolt/ui/minigames/flammability/FlamMinigameCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"

namespace zolt {

using brax::SoundManager;
using platform::MouseEvent;

namespace {

/// With the avatar in its row, the popup opens above a dispenser from this row down, and below one nearer the
/// top.
constexpr int FIRST_ROW_OPENING_ABOVE = 3;

/// How far the popup, open in full at that point of the stage, must move down to lie within the stage (up,
/// when negative). Nothing when it would then cover more of the dispenser's cell than the tip of its tail
/// does.
std::optional<double> shiftOntoStage(brax::GuiControl& popup, platform::Point at,
                                     const platform::Rectangle& cell) {
    popup.stopAt("on");
    platform::Rectangle box = popup.getBounds(&popup);
    box.x += at.x;
    box.y += at.y;
    double shift = 0;
    if (box.y < 0) shift = -box.y;
    if (box.y + box.height > platform::Stage::AUTHORED_HEIGHT)
        shift = platform::Stage::AUTHORED_HEIGHT - box.y - box.height;
    box.y += shift;
    if (shift != 0 && box.intersects(cell.inflated(-cell.width / 4, -cell.height / 4))) return std::nullopt;
    return shift;
}

} // namespace

void GameplayScreen::addListenersForDispenser(CubeDispenserCtrl& dispenser) {
    DispenserOverlay& overlay = dispenser.overlay();
    overlay.interactButton().addEventListener(MouseEvent::CLICK, this,
                                              [this, &dispenser] { onDispenserInteract(dispenser); });
    overlay.addEventListener(MouseEvent::ROLL_OVER, this, [this, &dispenser] { onDispenserOver(dispenser); });
    overlay.addEventListener(MouseEvent::ROLL_OUT, this, &GameplayScreen::onDispenserOut);
}

void GameplayScreen::onDispenserOut() {
    hidePopup(*dispenserTooltip);
}

void GameplayScreen::onDispenserOver(const CubeDispenserCtrl& dispenser) {
    const bool hasCubes = dispenser.numCubesLeft > 0;
    if (dispenser.parentTile->hasCube || (hasCubes && !dispenser.activated) || showsCubeSelectPopup()) return;
    dispenserTooltip->clip("content_mc").stopAt(hasCubes ? "dispenserFull" : "dispenserEmpty");
    showTooltip(dispenserTooltip, *dispenser.parentTile);
}

void GameplayScreen::onDispenserInteract(CubeDispenserCtrl& dispenser) {
    if (GameData::somethingOverScreen()) return;
    SoundManager::play("click");
    hidePopup(*dispenserTooltip);
    if (showsCubeSelectPopup())
        clearCubeSelectPopUp();
    else if (dispenser.canDispense())
        openCubeSelectPopup(dispenser);
}

// On the side away from the avatar, moved onto the stage if it would leave it, unless it would then cover the
// dispenser.
void GameplayScreen::openCubeSelectPopup(CubeDispenserCtrl& dispenser) {
    dispenserSelected = &dispenser;
    const int row = dispenser.parentTile->data.gridY;
    const int avatarRow = avatarTile().data.gridY;
    const bool above = avatarRow == row ? row >= FIRST_ROW_OPENING_ABOVE : avatarRow > row;
    // The content is the stage as it is authored, whatever the size of the window.
    const platform::Point at = brax::DisplayUtils::getRelativePoint({}, dispenser, *mContent);
    const platform::Rectangle cell = dispenser.parentTile->getBounds(mContent.get());
    std::optional<double> shift;
    for (const bool side : {above, !above}) {
        cubeSelectPopup = makePopup(side ? "DispenserPopupTop" : "DispenserPopupBottom",
                                    &GameplayScreen::onCubeSelectPopupOff);
        shift = shiftOntoStage(*cubeSelectPopup, at, cell);
        if (shift) break;
    }
    cubeSelectPopup->setPosition({at.x, at.y + shift.value_or(0)});
    cubeSelectPopup->playFrom("toOn");

    auto& choices = cubeSelectPopup->clip("content_mc");
    choices.child<platform::TextField>("num_txt").setText(std::to_string(dispenser.numCubesLeft));
    // It lies above every panel, and takes no click while one covers the room or is on its way out.
    const auto unlessCovered = [this](void (GameplayScreen::*handler)()) {
        return [this, handler] {
            if (!GameData::somethingOverScreen()) (this->*handler)();
        };
    };
    choices.clip("normal_mc")
        .addEventListener(MouseEvent::CLICK, this, unlessCovered(&GameplayScreen::onNormalCubeSelect));
    choices.clip("flammable_mc")
        .addEventListener(MouseEvent::CLICK, this, unlessCovered(&GameplayScreen::onFlamCubeSelect));
    choices.addEventListener(MouseEvent::CLICK, this, unlessCovered(&GameplayScreen::clearCubeSelectPopUp));
    mContent->addChild(cubeSelectPopup);
}

// While it fades it offers no choice any more.
void GameplayScreen::clearCubeSelectPopUp() {
    if (!cubeSelectPopup) return;
    cubeSelectPopup->setMouseChildren(false);
    hidePopup(*cubeSelectPopup);
}

void GameplayScreen::closeDispenserPanels() {
    hidePopup(*dispenserTooltip);
    clearCubeSelectPopUp();
}

// The popup closes when the avatar arrives out of reach, but a choice may come while it is on its way there,
// even onto the dispenser's own cell.
const TileCtrl& GameplayScreen::avatarTile() const {
    const TileCtrl* tile = avatar->currTile;
    const PlayerMovement& keys = *keyboardMovement;
    const PlayerMovement& pointer = *mouseMovement;
    for (const PlayerMovement* movement : {&keys, &pointer})
        if (movement->walkTween && movement->currEndTile) tile = movement->currEndTile;
    return *tile;
}

bool GameplayScreen::isDispenserStillInReach() const {
    return dispenserSelected->isInReachOf(avatarTile());
}

void GameplayScreen::onNormalCubeSelect() {
    clearCubeSelectPopUp();
    if (!isDispenserStillInReach()) return;
    SoundManager::play("cubeTypeSelect");
    dispenserSelected->dispenseCube(ComponentTypes::CUBE_REG);
}

// The popup closes before the minigame comes over it.
void GameplayScreen::onFlamCubeSelect() {
    clearCubeSelectPopUp();
    if (!isDispenserStillInReach()) return;
    if (FlamMinigameCtrl::COMPLETED) return onFlamGameComplete(true);
    SoundManager::play("cubeTypeSelect");
    mFlamGame = brax::ContentManager::getContent<FlamMinigameCtrl>("ui/controls/Interactions(FlamGame)");
    mFlamGame->init(*mContent);
    mFlamGame->onGameComplete.addDelegate(this, &GameplayScreen::onFlamGameComplete);
    mContent->addChild(mFlamGame);
    GameData::cover(mFlamGame.get());
}

void GameplayScreen::onFlamGameComplete(bool won) {
    platform::retire(mFlamGame);
    if (won) dispenserSelected->dispenseCube(ComponentTypes::CUBE_FLAM);
}

} // namespace zolt
