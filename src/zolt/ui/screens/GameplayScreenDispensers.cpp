#include "brax/audio/SoundManager.hpp"
#include "brax/content/ContentManager.hpp"
#include "brax/display/DisplayUtils.hpp"
#include "platform/core/Parking.hpp"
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

/// Above a dispenser of a higher row the popup would leave the stage.
constexpr int FIRST_ROW_WITH_ROOM_ABOVE = 3;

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
    SoundManager::play("click");
    hidePopup(*dispenserTooltip);
    if (showsCubeSelectPopup())
        clearCubeSelectPopUp();
    else if (dispenser.canDispense())
        openCubeSelectPopup(dispenser);
}

void GameplayScreen::openCubeSelectPopup(CubeDispenserCtrl& dispenser) {
    dispenserSelected = &dispenser;
    const bool above = dispenser.parentTile->data.gridY >= FIRST_ROW_WITH_ROOM_ABOVE;
    cubeSelectPopup = makePopup(above ? "DispenserPopupTop" : "DispenserPopupBottom",
                                &GameplayScreen::onCubeSelectPopupOff);
    cubeSelectPopup->setPosition(brax::DisplayUtils::getRelativePoint({}, dispenser, *mContent));
    cubeSelectPopup->playFrom("toOn");

    auto& choices = cubeSelectPopup->clip("content_mc");
    choices.child<platform::TextField>("num_txt").setText(std::to_string(dispenser.numCubesLeft));
    choices.clip("normal_mc").addEventListener(MouseEvent::CLICK, this, &GameplayScreen::onNormalCubeSelect);
    choices.clip("flammable_mc").addEventListener(MouseEvent::CLICK, this, &GameplayScreen::onFlamCubeSelect);
    choices.addEventListener(MouseEvent::CLICK, this, &GameplayScreen::clearCubeSelectPopUp);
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
bool GameplayScreen::isDispenserStillInReach() const {
    const TileCtrl* tile = avatar->currTile;
    const PlayerMovement& keys = *keyboardMovement;
    const PlayerMovement& pointer = *mouseMovement;
    for (const PlayerMovement* movement : {&keys, &pointer})
        if (movement->walkTween && movement->currEndTile) tile = movement->currEndTile;
    return dispenserSelected->isInReachOf(*tile);
}

void GameplayScreen::onNormalCubeSelect() {
    if (!isDispenserStillInReach()) return clearCubeSelectPopUp();
    SoundManager::play("cubeTypeSelect");
    dispenserSelected->dispenseCube(ComponentTypes::CUBE_REG);
}

void GameplayScreen::onFlamCubeSelect() {
    if (!isDispenserStillInReach()) return clearCubeSelectPopUp();
    if (FlamMinigameCtrl::COMPLETED) return onFlamGameComplete(true);
    SoundManager::play("cubeTypeSelect");
    mFlamGame = brax::ContentManager::getContent<FlamMinigameCtrl>("ui/controls/Interactions(FlamGame)");
    mFlamGame->init(*mContent);
    mFlamGame->onGameComplete.addDelegate(this, &GameplayScreen::onFlamGameComplete);
    mContent->addChild(mFlamGame);
    GameData::somethingOverScreen = true;
}

void GameplayScreen::onFlamGameComplete(bool won) {
    platform::retire(mFlamGame);
    if (won) dispenserSelected->dispenseCube(ComponentTypes::CUBE_FLAM);
}

} // namespace zolt
