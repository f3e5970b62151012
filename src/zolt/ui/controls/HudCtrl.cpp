/*
 * Turns clicks and the Space key into requests to couple, mute or restart, and shows the level's
 * texts. A coupler click and the Space key meet in `followCouplerToggle`, which stores the new
 * mode, reports it and then plays the matching art and sound. A restart goes out through
 * `onManualRestart`, at once or, on a tutorial, after a question whose two answers differ in the
 * flag they pass on. `init` must come before a restart click on a tutorial, since the question
 * uses the menu layer and buttons handed over there.
 */
#include "zolt/ui/controls/HudCtrl.hpp"

#include "brax/audio/SoundManager.hpp"
#include "brax/io/KeyCodes.hpp"
#include "platform/data/Strings.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/TextField.hpp"
#include "zolt/VideDozadIduvura.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/ui/controls/ConfirmationCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/utils/RoomArt.hpp"

namespace zolt {

using brax::SoundManager;
using platform::KeyboardEvent;
using platform::MouseEvent;
using platform::TextField;

namespace {

VideDozadIduvura& channels() {
    return Zirez::instance()->videDozadIduvura();
}

} // namespace

void HudCtrl::setUp() {
    GuiControl::setUp();
    sInstance = refTo(this);
    // The formats are kept before any text is set, because fitting a long text later changes the
    // type of the fields themselves.
    mLevelFormat = child<TextField>("title_mc.level_txt").format();
    mObjectiveFormat = child<TextField>("title_mc.objective_txt").format();

    tooltip().stopAt("off");
    couplerBtn().addEventListener(MouseEvent::ROLL_OVER, this, [this] { tooltip().playFrom("toOn"); });
    couplerBtn().addEventListener(MouseEvent::ROLL_OUT, this, [this] { tooltip().playFrom("toOff"); });
    couplerBtn().addEventListener(MouseEvent::CLICK, this, &HudCtrl::followCouplerToggle);
    Zirez::instance()->stage().addEventListener(KeyboardEvent::KEY_UP, this, &HudCtrl::onKeyUp);

    // The button must not flip by itself: its state is taken from what `toggleMute` returns, and
    // so can't drift from the sound.
    muteBTog().setAutoToggle(false);
    muteBTog().addEventListener(MouseEvent::CLICK, this, &HudCtrl::onMuteClick);
    localRestartBtn().addEventListener(MouseEvent::CLICK, this, &HudCtrl::onRestartClick);

    minicube().setVisible(false);
    stopAt("off");
    clearObjText();
}

void HudCtrl::init(brax::Button& lvlSelectBtn, brax::Button& restartBtn, brax::Button& resumeBtn,
                   brax::GuiControl& menuLayer) {
    mLvlSelectBtn = &lvlSelectBtn;
    mRestartBtn = &restartBtn;
    mResumeBtn = &resumeBtn;
    mMenuLayer = &menuLayer;
    restartBtn.addEventListener(MouseEvent::CLICK, this, &HudCtrl::onRestartClick);
    muteBTog().setIsOn(channels().muted());
}

void HudCtrl::destroy() {
    localRestartBtn().removeEventListener(MouseEvent::CLICK, this);
    Zirez::instance()->stage().removeEventListener(KeyboardEvent::KEY_UP, this);
}

void HudCtrl::setLevelText(const std::string& text) {
    // A level file's name is longer than the "Level 23" for which the line is drawn.
    constexpr double SMALLEST_TYPE = 14;
    auto& line = child<TextField>("title_mc.level_txt");
    line.setText(text);
    // Starts again from the drawn size for each text, so a short name after a long one gets its
    // full size back. From size 20 it would try 20, 19 and so on down to 14, and stop at the first
    // that fits.
    for (platform::TextFormat format = mLevelFormat; format.size >= SMALLEST_TYPE; --format.size) {
        line.setFormat(format);
        if (!line.overflows()) break;
    }
    // Longer still, it loses its middle: its start and its ending tell one file from another.
    for (std::size_t most = platform::charactersOf(text).size(); line.overflows() && most > 1;)
        line.setText(platform::shortened(text, --most));
}

void HudCtrl::showObjText(const std::string& text) {
    // A refused file's name can make the line too long: it then wraps, in type small enough for two lines.
    constexpr double SMALLEST_TYPE = 12;
    auto& line = child<TextField>("title_mc.objective_txt");
    // The previous text may have left a small, wrapping type behind, so the drawn format is
    // restored before measuring.
    line.setFormat(mObjectiveFormat);
    line.setText(text);
    if (!line.overflows()) return;
    for (platform::TextFormat format = mObjectiveFormat; format.size >= SMALLEST_TYPE; --format.size) {
        format.wrap = true;
        line.setFormat(format);
        if (!line.overflows()) break;
    }
}

void HudCtrl::updateObjectiveText(int index) {
    // A negative index becomes a huge unsigned number here, so the one comparison below rejects
    // both ends of the range.
    const auto entry = static_cast<std::size_t>(index);
    if (entry < GameData::tutText->count()) showObjText(GameData::tutText->getAt(entry));
}

void HudCtrl::playCoupled() {
    auto& icon = couplerBtn().clip("icon_mc");
    // An icon already at rest in this state is not animated again.
    if (icon.currentLabel() != "coupled") icon.playFrom("toCoupled");
    tooltip().clip("content_mc").stopAt("coupled");
}

void HudCtrl::playDecoupled() {
    auto& icon = couplerBtn().clip("icon_mc");
    if (icon.currentLabel() != "uncoupled") icon.playFrom("toUncoupled");
    tooltip().clip("content_mc").stopAt("uncoupled");
    couplerBtn().setIsOn(false);
}

void HudCtrl::onKeyUp(KeyboardEvent& event) {
    if (event.keyCode != brax::KeyCodes::SPACE) return;
    if (GameData::somethingOverScreen() || GameData::CONFIGURE_MODE) return;
    // The room behind the editor would not follow.
    const GameplayScreen* screen = GameplayScreen::instance();
    if (screen && screen->levelEditorScreen) return;
    // The key press does not pass through the button, so the toggle is flipped by hand before the
    // shared handler reads it.
    couplerBtn().setIsOn(!couplerBtn().isOn());
    followCouplerToggle();
}

void HudCtrl::followCouplerToggle() {
    GameData::COUPLE_MODE_ON = couplerBtn().isOn();
    onCoupleChange.trigger();
    if (GameData::COUPLE_MODE_ON) {
        playCoupled();
        SoundManager::play("energyContract", channels().hudCtrl_st());
    } else {
        playDecoupled();
        SoundManager::play("magnet", channels().hudCtrl_decoupleST());
    }
}

void HudCtrl::onMuteClick() {
    muteBTog().setIsOn(channels().toggleMute());
}

void HudCtrl::onRestartClick() {
    // A question that is open, or still waiting for the pause menu to close, must be answered
    // first. Further restart clicks are ignored.
    if (mReplayQuestion) return;
    const GameplayScreen* screen = GameplayScreen::instance();
    if (screen && screen->isOnTutorial())
        askAboutTutorial();
    else
        restart(false);
}

void HudCtrl::askAboutTutorial() {
    enableMenuButtons(false);
    mReplayQuestion = RoomArt::ofScreen<ConfirmationCtrl>("ReplayTutorialHolder");
    // The room counts as covered from here on, even while the question still waits to appear;
    // `removeQuestion` undoes it.
    GameData::cover(mReplayQuestion.get());
    mReplayQuestion->cancelBtnAction.addDelegate(this, [this] { restart(false); });
    mReplayQuestion->okBtnAction.addDelegate(this, [this] { restart(true); });
    if (mMenuLayer->currentLabel() == "off") return showQuestion();
    // The question comes once the pause panel has gone, not over it.
    if (GameplayScreen* screen = GameplayScreen::instance()) screen->closeMenu();
    mMenuLayer->addFrameDelegate("off", this, &HudCtrl::showQuestion);
}

void HudCtrl::showQuestion() {
    // Runs once per question: if the delegate stayed, the next closing of the pause menu would
    // show the question again.
    mMenuLayer->removeFrameDelegate("off", this);
    mMenuLayer->addChild(mReplayQuestion);
}

void HudCtrl::removeQuestion() {
    // The question may be dismissed while it still waits for the menu. Without this line
    // `showQuestion` would later run with no question to add.
    mMenuLayer->removeFrameDelegate("off", this);
    // The member is emptied first, so `asksAboutTutorial` is false at once, while the local
    // reference keeps the object alive until it has been uncovered.
    const auto question = std::exchange(mReplayQuestion, nullptr);
    question->removeFromParent();
    GameData::uncover(question.get());
}

void HudCtrl::dismissQuestion() {
    if (!mReplayQuestion) return;
    removeQuestion();
    // The pause menu may be open under it.
    enableMenuButtons(true);
}

void HudCtrl::restart(bool withTutorial) {
    // This serves both answers of the question as well as a plain restart, where there is none to
    // remove.
    if (mReplayQuestion) removeQuestion();
    SoundManager::play("click", channels().hudCtrl_clickST());
    onManualRestart.trigger(withTutorial);
}

void HudCtrl::enableMenuButtons(bool enabled) {
    for (brax::Button* button : {mLvlSelectBtn, mRestartBtn, mResumeBtn}) button->setEnabled(enabled);
}

} // namespace zolt
