/*
 * Leads from the title into a new game or to the level select screen. The enabled state of the
 * level select button doubles as the sign that there is progress to lose: when it is on, play
 * opens a question first, otherwise startNewGame runs at once. While mQuestion is set, neither
 * button does anything.
 */
#include "zolt/ui/screens/LaunchScreen.hpp"

#include "brax/content/ContentManager.hpp"
#include "platform/input/MouseEvent.hpp"
#include "ws/QTRVSaveConnector.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/ui/controls/ConfirmationCtrl.hpp"
#include "zolt/ui/minigames/flammability/FlamMinigameCtrl.hpp"
#include "zolt/ui/screens/IntroScreen.hpp"
#include "zolt/ui/screens/LevelSelectScreen.hpp"

namespace zolt {

using platform::MouseEvent;

void LaunchScreen::loadContent() {
    ArtScreen::loadContent();
    content()->clip("playBtn_mc").addEventListener(MouseEvent::CLICK, this, &LaunchScreen::onPlayClick);
    levelSelectBtn().addEventListener(MouseEvent::CLICK, this, &LaunchScreen::onLevelSelectClick);
    wireMuteToggle();

    const auto* saves = Zirez::instance()->saveConnector();
    // With no connector the button is left as it is, and play then goes by that state.
    if (saves && !saves->hasAnySave()) levelSelectBtn().setEnabled(false);
}

void LaunchScreen::onPlayClick() {
    if (mQuestion) return;
    // Another copy of the game may have saved since this one started.
    auto* saves = Zirez::instance()->saveConnector();
    // The saves are looked at again only while the button is off; once it is on, the question is
    // asked anyway.
    if (!levelSelectBtn().enabled() && saves && saves->lookAgain()) levelSelectBtn().setEnabled(true);
    const bool hasProgressToLose = levelSelectBtn().enabled();
    if (!hasProgressToLose) return startNewGame();

    mQuestion = brax::ContentManager::getContent<ConfirmationCtrl>(
        "ui/screens/LaunchScreen(TitleConfirmPanelHolder)");
    content()->addChild(mQuestion);
    mQuestion->okBtnAction.addDelegate(this, &LaunchScreen::startNewGame);
    mQuestion->cancelBtnAction.addDelegate(this, &LaunchScreen::closeQuestion);
}

void LaunchScreen::closeQuestion() {
    // The field is cleared before the panel is taken down, and the call does nothing when no
    // question is open.
    if (mQuestion) std::exchange(mQuestion, nullptr)->removeFromParent();
}

void LaunchScreen::startNewGame() {
    if (isExiting()) return;
    // Without the question the player was not told that the saved progress goes.
    const bool isConfirmed = mQuestion != nullptr;
    // This clears mQuestion, so isConfirmed has to be read before it.
    closeQuestion();
    FlamMinigameCtrl::COMPLETED = false;
    FlamMinigameCtrl::FIRST_TIME = true;
    onContinue.trigger();
    Zirez::instance()->resetSave(isConfirmed);
    leaveFor(make<IntroScreen>());
}

void LaunchScreen::onLevelSelectClick() {
    if (mQuestion || isExiting()) return;
    const auto* saves = Zirez::instance()->saveConnector();
    // The save is loaded before the next screen is made, because that screen takes its level
    // sequence and completed levels from Zirez.
    if (saves && saves->saveData()) Zirez::instance()->load(*saves->saveData());
    onContinue.trigger();
    leaveFor(make<LevelSelectScreen>());
}

} // namespace zolt
