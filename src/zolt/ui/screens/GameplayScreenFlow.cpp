#include "brax/audio/SoundManager.hpp"
#include "brax/ui/screen/ScreenManager.hpp"
#include "platform/runtime/Timer.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/controllers/playerMovement/KeyboardMovement.hpp"
#include "zolt/controllers/playerMovement/MouseMovement.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/ui/controls/AvatarCtrl.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/HudCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/ui/screens/LevelSelectScreen.hpp"
#include "zolt/ui/screens/OutroScreen.hpp"
#include "zolt/utils/VoiceOver.hpp"

namespace zolt {

using brax::SoundManager;
using platform::Event;

namespace {

constexpr int FADER_START_FRAME = 10;

} // namespace

void GameplayScreen::pauseMovement() {
    if (keyboardMovement) keyboardMovement->pause();
    if (mouseMovement) mouseMovement->pause();
}

void GameplayScreen::resumeMovement() {
    if (!avatar || mMenuIsOpen || !mHurt.empty()) return;
    keyboardMovement->resume();
    mouseMovement->resume();
}

void GameplayScreen::onMenuClick() {
    mMenuIsOpen = true;
    pauseMovement();
    hudLayer().onMenuClick();
    menuLayer().playFrom("toOn");
    clearCubeSelectPopUp();
}

void GameplayScreen::closeMenu() {
    if (std::exchange(mMenuIsOpen, false)) menuLayer().playFrom("toOff");
}

void GameplayScreen::onResumeClick() {
    closeMenu();
    resumeMovement();
}

void GameplayScreen::resetBecauseHurt(const std::string& hurt) {
    if (!avatar) return;
    clearCubeSelectPopUp();
    pauseMovement();
    for (const auto& cube : mCubes) cube->setOverlayInput(false);
    avatar->contentMC().playFrom(hurt);
    SoundManager::play("ouchSizzle");
    if (mHurt.empty()) mHurt = hurt;
    // A room that hurts at once would otherwise keep the fader up for ever, and the menu out of reach.
    const bool isRecovering = mFader->parent() && GameData::attemptNum > 1;
    if (!isRecovering) avatarOuchTimer->start();
}

void GameplayScreen::ouchTimerComplete() {
    VoiceOver::stop();
    rebuild();
    showFader("recovering");
    // A hurt of the build itself waits for the fader to lift, as every other does.
    avatarOuchTimer->reset();
}

void GameplayScreen::rebuild() {
    ++GameData::attemptNum;
    parseLevelString(currLevelString, Floor::AS_BEFORE);
}

// Whatever the message, the room behind it takes no keys until it lifts.
void GameplayScreen::showFader(std::string_view message) {
    mFader->clip("content_mc.switch_mc").stopAt(message);
    mFader->playFrom(FADER_START_FRAME);
    mContent->addChild(mFader);
    GameData::cover(mFader.get());
}

void GameplayScreen::onFaderOff() {
    GameData::uncover(mFader.get());
    mFader->removeFromParent();
    resumeMovement();
    if (!mHurt.empty()) avatarOuchTimer->start();
    if (GameData::attemptNum == 1) introduceLevel(GuideCue::NEXT_LEVEL);
}

// The menu already hides the room; otherwise the shutters do.
void GameplayScreen::resetManual(bool withTutorial) {
    VoiceOver::stop();
    if (menuLayer().currentLabel() != "off") return doReset(withTutorial);
    mWithTutorialHold = withTutorial;
    mContent->addChild(mRestartInLevelAnim);
    mRestartInLevelAnim->playFrom("toOn");
    mRestartInLevelAnim->addEventListener(Event::ENTER_FRAME, this,
                                          &GameplayScreen::mRestartInLevelAnim_onEnterFrame);
}

void GameplayScreen::mRestartInLevelAnim_onEnterFrame() {
    if (mRestartInLevelAnim->currentLabel() != "on") return;
    mRestartInLevelAnim->removeEventListener(Event::ENTER_FRAME, this,
                                             &GameplayScreen::mRestartInLevelAnim_onEnterFrame);
    mRestartInLevelAnim->playFrom("toOff");
    doReset(mWithTutorialHold);
    mRestartInLevelAnim->addEventListener(Event::ENTER_FRAME, this,
                                          &GameplayScreen::mRestartInLevelAnim_onOff);
}

void GameplayScreen::mRestartInLevelAnim_onOff() {
    if (mRestartInLevelAnim->currentLabel() == "off") removeShutters();
}

void GameplayScreen::removeShutters() {
    mRestartInLevelAnim->removeEventListeners(this);
    mRestartInLevelAnim->removeFromParent();
}

void GameplayScreen::doReset(bool withTutorial) {
    onResumeClick();
    rebuild();
    if (withTutorial && isOnTutorial()) showGuide(GuideCue::RESTART);
}

void GameplayScreen::onSuccess() {
    SoundManager::play("reachedPortal");
    if (mRecordsProgress) Zirez::instance()->updateCompleteLevel();
    VoiceOver::stop();
    if (++sequenceIDX >= mLevelSequence.count()) return leaveFor(make<OutroScreen>());
    // A restart that is still closing its shutters was meant for the level that has just been won.
    removeShutters();
    loadLevelByName(mLevelSequence.getAt(sequenceIDX));
    // The next room stays still until the player can see it.
    pauseMovement();
    showFader("success");
}

void GameplayScreen::onLvlSelectClick() {
    if (!isExiting()) leaveFor(make<LevelSelectScreen>());
}

void GameplayScreen::leaveFor(const Ref<brax::Screen>& next) {
    VoiceOver::stop();
    screenManager()->addScreen(next);
    exit();
}

void GameplayScreen::exit() {
    if (mContent && !isExiting()) {
        // The room stays in sight while it leaves, but none of its buttons acts any more.
        mContent->setMouseInput(false);
        destroy();
    }
    Screen::exit();
}

void GameplayScreen::destroy() {
    hudLayer().onManualRestart.removeDelegate(this);
    hudLayer().onCoupleChange.removeDelegate(this);
    hudLayer().destroy();
    removeShutters();
    fileToLoad = nullptr;
    doResetCode();
}

} // namespace zolt
