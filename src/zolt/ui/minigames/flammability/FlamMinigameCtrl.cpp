/*
 * Runs the minigame in which hydrogen pairs fill an energy bar until the player wins. Each update
 * moves the molecules and joins neighbours, but rests while the guide or the info panel covers the
 * arena. Each new gas molecule adds energy at once and checks for a win when its animation reaches
 * "on". A win plays a success overlay, whose end closes the dialog, and hasLeft() then reports the
 * result.
 */
#include "zolt/ui/minigames/flammability/FlamMinigameCtrl.hpp"

#include "brax/audio/SoundManager.hpp"
#include "brax/content/ContentManager.hpp"
#include "brax/display/DisplayUtils.hpp"
#include "brax/math/MathUtils.hpp"
#include "brax/sim/Clock.hpp"
#include "zolt/VideDozadIduvura.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/ZoltTracker.hpp"
#include "zolt/ui/controls/HalvidCtrl.hpp"
#include "zolt/ui/minigames/flammability/EnergeticMolecule.hpp"
#include "zolt/utils/RoomArt.hpp"
#include "zolt/utils/VoiceOver.hpp"

namespace zolt {

using brax::ContentManager;
using brax::SoundManager;

namespace {

brax::SoundThread& electricHum() {
    return Zirez::instance()->videDozadIduvura().flamMinigameCtrl_electric_st();
}

} // namespace

void FlamMinigameCtrl::setUp() {
    RoomDialog::setUp();
    // Reading the flag also clears it, so the guide opens by itself only the first time; later it
    // comes through the replay button.
    if (std::exchange(FIRST_TIME, false)) showGuide();
    onClick("content_mc.helpBtn_mc", &FlamMinigameCtrl::onHelp);
    onClick("footer_mc.cancelBtn_mc", &FlamMinigameCtrl::onCancel);

    mArenaBox = arena().getBounds(&arena());
    listenToArena();
    for (int i = 0; i < WATER_MOLECULES; ++i) addWater();

    infoPanel().setTopic(InfoPanel::Topic::FLAME);
    infoPanel().onBack.addDelegate(this, &FlamMinigameCtrl::closeHelp);
    infoPanel().onReplay.addDelegate(this, &FlamMinigameCtrl::onReplay);
}

void FlamMinigameCtrl::init(platform::Sprite& root) {
    mRoot = refTo(&root);
}

void FlamMinigameCtrl::update(brax::TimeSpan& dt) {
    RoomDialog::update(dt);
    if (mIsWon || isCovered()) return;
    // A win that came due under a cover is taken up here, at the first update after the cover has
    // gone.
    if (std::exchange(mWinIsDue, false)) checkForWin();
    // The molecules drift by a step at every update.
    brax::Clock::needUpdateWithin(0);
    moveEverything();
    joinNeighbours();
}

bool FlamMinigameCtrl::isCovered() const {
    const auto guide = mGuideOverlay.lock();
    // Being on the display is what counts, not being open, so a panel that still has a parent
    // keeps the game paused.
    return infoPanel().parent() || (guide && guide->parent());
}

void FlamMinigameCtrl::showGuide() {
    const auto overlay = RoomArt::ofScreen("IntroOverlay");
    const auto guide = RoomArt::ofScreen<HalvidCtrl>("HalvidFlammabilityID");
    auto& mount = overlay->clip("mount_mc");
    brax::DisplayUtils::removeAllChildren(mount);
    guide->init("FlammabilityID");
    mount.addChild(guide);
    overlay->playFrom("toOn");
    guide->playFrom("toOn");
    addChild(overlay);
    guide->setParent();
    // Only a weak reference is kept, so the overlay ends when the display lets go of it.
    // onReplay() relies on this to tell whether a guide still exists.
    mGuideOverlay = overlay;
}

void FlamMinigameCtrl::onHelp() {
    if (infoPanel().isOpen())
        closeHelp();
    else
        openInfoPanel();
    SoundManager::play("click");
}

void FlamMinigameCtrl::closeHelp() {
    infoPanel().close();
    VoiceOver::stop();
}

void FlamMinigameCtrl::onReplay() {
    closeHelp();
    if (mGuideOverlay.expired()) showGuide();
}

void FlamMinigameCtrl::onCancel() {
    // Once the success overlay has started, the dialog can no longer be cancelled, so a win is not
    // reported as a loss.
    if (!mWinHasBegun) close();
}

Ref<brax::GuiControl> FlamMinigameCtrl::formHydrogenGas() {
    auto gas = ContentManager::getContent<EnergeticMolecule>(
        "ui/controls/Interactions(EnergeticMoleculeInteraction)");
    gas->addFrameDelegate("on", this, &FlamMinigameCtrl::checkForWin);
    mEnergy += ENERGY_OF_A_PAIR;
    clip("content_mc.fillbar_mc")
        .stopAt(static_cast<int>(brax::MathUtils::normalizeLinearRange(mEnergy, 0, ENERGY_TO_WIN, 1, 100)));
    SoundManager::play("orangeReform");
    // This holds for the first pair only, so the looping hum is started once.
    if (mEnergy == ENERGY_OF_A_PAIR) electricHum().play("electric", true);
    return gas;
}

void FlamMinigameCtrl::checkForWin() {
    // Several molecules can reach "on" after the bar is full, and one may do so while the dialog
    // closes; only the first valid call starts the win.
    if (mEnergy < ENERGY_TO_WIN || mWinHasBegun || isClosing()) return;
    if (isCovered()) {
        mWinIsDue = true;
        return;
    }
    mWinHasBegun = true;
    clip("footer_mc.cancelBtn_mc").setEnabled(false);
    hoverArea().setVisible(false);
    hoverArea().setMouseEnabled(false);

    const auto success =
        ContentManager::getContent<GuiControl>("ui/controls/Interactions(FlammableSuccessOverlay)");
    addChild(success);
    success->playFrom("start");
    success->addFrameDelegate("end", this, &FlamMinigameCtrl::onWinEnd);
    SoundManager::play("flamSuccess");
    Zirez::instance()->zoltTracker().createdFlammableMolecule();
}

void FlamMinigameCtrl::onWinEnd() {
    // Set before closing because hasLeft() passes it on. Until now update() has kept the molecules
    // moving beneath the success overlay.
    mIsWon = true;
    COMPLETED = true;
    close();
}

void FlamMinigameCtrl::endActivity() {
    onMouseUp();
    showEnergyCursor(false);
    electricHum().stop();

    const auto guide = mGuideOverlay.lock();
    // The voice is stopped only if the panel or the guide may be speaking.
    if (infoPanel().isOpen() || guide) VoiceOver::stop();
    if (guide) guide->removeFromParent();
}

void FlamMinigameCtrl::hasLeft(bool dismissed) {
    mRoot.reset();
    // Cancelling reports false and winning reports true; a dismissal reports nothing.
    if (!dismissed) onGameComplete.trigger(mIsWon);
}

} // namespace zolt
