/*
 * Handles what the player does to cubes: hovering, configuring and changing their state, along
 * with the coupler pose and the merging of gas clouds. A click stores the cube in selectedCube and
 * opens the phase panel in mPhaseCtrl; the panel's events then preview a state or settle it.
 * Settling takes the cube out of selectedCube and either evaporates it, melts it or sets it back.
 * Ignition also clears selectedCube, so a later choice from the panel finds no cube.
 */
#include <algorithm>
#include <ranges>

#include "brax/audio/SoundManager.hpp"
#include "brax/content/ContentManager.hpp"
#include "brax/display/DisplayUtils.hpp"
#include "platform/core/Parking.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/controllers/flammability/Gas.hpp"
#include "zolt/controllers/stateChange/LiquidChange.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/ui/controls/AvatarCtrl.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/CubeOverlay.hpp"
#include "zolt/ui/controls/PhaseCtrl.hpp"
#include "zolt/ui/controls/StateChangeGraph.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"

namespace zolt {

using platform::MouseEvent;

namespace {

/// Or on its way there.
bool isOpen(const platform::MovieClip& clip) {
    return clip.currentLabel() == "on" || clip.currentLabel() == "toOn";
}

} // namespace

// Does nothing while the editor is open or no avatar exists, as in a room whose level was refused.
void GameplayScreen::onHudCoupleChange() {
    if (levelEditorScreen || !avatar) return;
    if (GameData::COUPLE_MODE_ON) {
        // The coupler is on the avatar's back.
        for (const auto& cube : mCubes) {
            // The direction is taken from the cube to the avatar. With the cube on the left the
            // avatar faces right and so turns its back to it. If several cubes are adjacent, the
            // last one in the list decides.
            if (GridUtils::checkCubeAdjacency(*avatar->currTile, *cube))
                avatar->face(cube->parentTile->getDirectionOf(*avatar->currTile));
        }
    }
    avatar->act("coupleToggle");
    avatar->couplerMC().playFrom(GameData::COUPLE_MODE_ON ? "toOn" : "toOff");
}

void GameplayScreen::addListenersForNewCube(CubeCtrl& cube) {
    cube.onAvatarHurt.addDelegate(this, &GameplayScreen::resetBecauseHurt);
    cube.onIgnite.addDelegate(this, [this, &cube] { onCubeIgnite(cube); });

    CubeOverlay* overlay = cube.cubeOverlayRef.get();
    // Hurt and ignite events are wired for every cube, but in the early levels, or without an
    // overlay, a cube gets no tooltip and cannot be configured.
    if (!overlay || isEarlyLevels()) return;
    overlay->button().addEventListener(MouseEvent::CLICK, this,
                                       [this, overlay] { onCubeConfigure(*overlay); });
    overlay->addEventListener(MouseEvent::ROLL_OVER, this, [this, overlay] { onCubeOver(*overlay); });
    overlay->addEventListener(MouseEvent::ROLL_OUT, this, [this, overlay] { onCubeOut(*overlay); });
    // What leaves the display under the pointer gets no roll-out.
    overlay->addEventListener(platform::Event::REMOVED_FROM_STAGE, this, [this, overlay] {
        // All cubes share one tooltip. It is hidden only if this overlay was the one showing its
        // prompt, so removing some other cube leaves it alone.
        if (isOpen(overlay->interactMC())) hidePopup(*cubeTooltip);
    });
}

void GameplayScreen::showTooltip(const Ref<brax::GuiControl>& tooltip, const platform::DisplayObject& at) {
    tooltip->setPosition(brax::DisplayUtils::getRelativePoint({}, at, tooltipLayer()));
    tooltipLayer().addChild(tooltip);
    tooltip->playFrom("toOn");
}

void GameplayScreen::hidePopup(brax::GuiControl& popup) {
    // A popup that is not on display, or is already closing, is left as it is, so repeated calls
    // do not restart the fade.
    if (popup.parent() && isOpen(popup)) popup.playFrom("toOff");
}

void GameplayScreen::onCubeOver(const CubeOverlay& overlay) {
    // The label checks here and in onCubeOut keep a running animation from starting over when the
    // pointer comes back.
    if (!isOpen(overlay.interactMC())) overlay.interactMC().playFrom("toOn");
    if (avatar->contentMC().currentLabel() != "interactToOn") avatar->act("interactToOn");
    showTooltip(cubeTooltip, overlay);
}

void GameplayScreen::onCubeOut(const CubeOverlay& overlay) {
    if (isOpen(overlay.interactMC())) overlay.interactMC().playFrom("toOff");
    // While a cube is being configured the avatar keeps its pose, since the pointer leaves the
    // cube to use the panel.
    if (avatar && !GameData::CONFIGURE_MODE && avatar->contentMC().currentLabel() != "interactToOff")
        avatar->act("interactToOff");
    hidePopup(*cubeTooltip);
}

void GameplayScreen::onCubeConfigure(const CubeOverlay& overlay) {
    if (mPhaseCtrl || GameData::somethingOverScreen()) return;
    clearCubeSelectPopUp();
    // The overlay refers to its cube weakly. The reference taken here keeps the cube alive while
    // the panel is open; if the cube is already gone it is null, and the later handlers then do
    // nothing.
    selectedCube = overlay.parentCube.lock();
    brax::SoundManager::play("cubeClick", Zirez::instance()->videDozadIduvura().gamePlay_clickST());

    mPhaseCtrl = brax::ContentManager::getContent<PhaseCtrl>("ui/controls/Interactions(PhaseDiagramOverlay)");
    mPhaseCtrl->scGraph().onStateChange.addDelegate(this, &GameplayScreen::onStateChange);
    mPhaseCtrl->onPhaseSelectionComplete.addDelegate(this, &GameplayScreen::onPhaseSelectComplete);
    mPhaseCtrl->onCancel.addDelegate(this, &GameplayScreen::onPhaseCtrlCancel);
    mPhaseCtrl->addEventListener(platform::Event::REMOVED, this, &GameplayScreen::phaseCtrlRemoved);
    mContent->addChild(mPhaseCtrl);
    mPhaseCtrl->playFrom("toOn");
    // Both marks last beyond this call. On a reset, closeOverlays takes them back.
    GameData::CONFIGURE_MODE = true;
    GameData::cover(mPhaseCtrl.get());
}

void GameplayScreen::onPhaseCtrlCancel() {
    // Solid is neither gas nor liquid, so it falls to the last branch there, which initialises the
    // cube again and ends the preview.
    onPhaseSelectComplete(State::SOLID);
}

// It also leaves the stage when the editor covers the room, but is still open then.
void GameplayScreen::phaseCtrlRemoved(const platform::Event& event) {
    // The target is compared so that the removal of something inside the panel does not count as
    // the removal of the panel itself.
    if (event.target() == mPhaseCtrl.get()) platform::retire(mPhaseCtrl);
}

// The selection is cleared before the panel is dismissed, so a completion or preview raised by the
// dismissal no longer reaches the burning cube.
void GameplayScreen::onCubeIgnite(const CubeCtrl& cube) {
    if (&cube != selectedCube.get()) return;
    selectedCube = nullptr;
    if (mPhaseCtrl) mPhaseCtrl->dismiss();
}

void GameplayScreen::onStateChange(const std::string& state) {
    if (selectedCube) selectedCube->previewState(state);
}

void GameplayScreen::onPhaseSelectComplete(const std::string& state) {
    // Taking the cube out first makes a second completion harmless, and the local reference keeps
    // it alive through the change.
    const auto cube = std::exchange(selectedCube, nullptr);
    if (!cube) return;
    if (state == State::GAS)
        evaporate(cube);
    else if (state == State::LIQUID)
        melt(*cube);
    else
        cube->init();
}

void GameplayScreen::evaporate(const Ref<CubeCtrl>& cube) {
    const auto gas = make<Gas>(cube);
    mReleasedGases.add(gas);
    // Flammability and the hurt delegate are set before release, so that they already hold if the
    // gas reaches something at once.
    gas->isFlammable = cube->isFlammable;
    gas->onAvatarHurt.addDelegate(this, &GameplayScreen::resetBecauseHurt);
    gas->release();
    if (!gas->isFlammable) Gas::flowInto(gas->startTile());
}

// The cell is free then, as after a push: the gas that covers it or a gas beside it flows on.
void GameplayScreen::melt(CubeCtrl& cube) {
    // The cube leaves the grid while it still knows its tile. The tile is then taken over into a
    // local reference as the cube's own pointer is cleared, so the cube must be on a tile when
    // this is called.
    cube.leaveGrid();
    cube.removeFromParent();
    TileCtrl& tile = *std::exchange(cube.parentTile, nullptr);
    standAboveLiquid(tile);
    liquidChange->meltCube(tile);
    Gas::flowInto(tile);
}

// The cloud listed first holds the body. If any part of it was exploding, the rest of the body joins that
// explosion.
void GameplayScreen::updateGasLists(Gas& gas) {
    const auto& reached = gas.cloudsReached();
    if (reached.empty()) return;
    std::vector<Gas*> parts;
    // The gas itself counts as a part, and the parts keep the order of the list. With A, B and C
    // listed and C reaching A, the parts are A and C; C merges into A, leaving A and B.
    for (const auto& cloud : mFlammableGases)
        if (cloud.get() == &gas || std::ranges::find(reached, cloud.get()) != reached.end())
            parts.push_back(cloud.get());
    // Fewer than two parts means there is nothing to merge, for example because the clouds reached
    // are not in the list.
    if (parts.size() < 2) return;
    Gas& body = *parts.front();
    // Looping over the separate vector allows removal from mFlammableGases on the way. The gas
    // passed in may itself be among those removed.
    for (Gas* part : parts | std::views::drop(1)) {
        part->mergeInto(body);
        mFlammableGases.remove(part);
    }
    if (body.isExploding()) body.igniteGasTiles();
}

} // namespace zolt
