/*
 * Handles the dialog in which the player picks a state of matter for a cube. Converting reads the
 * graph's selected state: for a liquid it first opens a pH question on top, and for the others it
 * closes the dialog and reports the state at once. Confirming the question closes the dialog and
 * reports the liquid. `mQuestion` lasts until the question has faded out, while `mQuestionIsOpen`
 * ends as soon as it starts to close.
 */
#include "zolt/ui/controls/PhaseCtrl.hpp"

#include "brax/audio/SoundManager.hpp"
#include "brax/content/ContentManager.hpp"
#include "brax/display/DisplayUtils.hpp"
#include "platform/input/MouseEvent.hpp"
#include "zolt/VideDozadIduvura.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/ZoltTracker.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/model/State.hpp"
#include "zolt/ui/controls/AvatarCtrl.hpp"
#include "zolt/ui/controls/PHSliderCtrl.hpp"
#include "zolt/ui/controls/StateChangeGraph.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/utils/VoiceOver.hpp"

namespace zolt {

using platform::MouseEvent;

namespace {

void playSound(const std::string& name) {
    brax::SoundManager::play(name, Zirez::instance()->videDozadIduvura().phase_clickST());
}

void endInteractPose() {
    // The dialog may outlast the screen or its avatar, in which case there is no pose to end.
    const auto* screen = GameplayScreen::instance();
    if (!screen || !screen->avatar) return;
    auto& pose = screen->avatar->contentMC();
    if (pose.currentLabel() == "interact") pose.playFrom("interactToOff");
}

} // namespace

void PhaseCtrl::setUp() {
    RoomDialog::setUp();
    scGraph().setMouseEnabled(false);
    onClick("content_mc.convertBtn_mc", &PhaseCtrl::onConvert);
    onClick("footer_mc.cancelBtn_mc", &PhaseCtrl::onCancelClick);
    onClick("content_mc.helpBtn_mc", &PhaseCtrl::onHelp);
    updateConvertButton(State::SOLID);

    infoPanel().setTopic(InfoPanel::Topic::PHASE);
    infoPanel().onBack.addDelegate(this, &PhaseCtrl::onInfoBack);
}

StateChangeGraph& PhaseCtrl::scGraph() const {
    return child<StateChangeGraph>("content_mc.graph_mc");
}

void PhaseCtrl::updateConvertButton(std::string_view state) {
    clip("content_mc.convertBtn_mc.text_mc").stopAt(state);
}

void PhaseCtrl::tracePointerTarget(const platform::Event& rollOver) {
    brax::DisplayUtils::backtraceSceneTree(dynamic_cast<DisplayObject&>(*rollOver.target()));
}

void PhaseCtrl::onConvert() {
    // This also holds while a cancelled question is still fading out, so a second one can't be
    // made over it.
    if (mQuestion) return;
    playSound("convertBtn");
    infoPanel().close();

    // The state is copied before the dialog closes, so the report below doesn't depend on the
    // graph any more.
    const std::string state = scGraph().selectedState;
    if (state == State::LIQUID) return askForPH();
    close();
    onPhaseSelectionComplete.trigger(state);
    if (state == State::GAS) Zirez::instance()->zoltTracker().transitionedSolidToGas();
}

void PhaseCtrl::onCancelClick() {
    playSound("click");
    close();
    onCancel.trigger();
}

void PhaseCtrl::onHelp() {
    openInfoPanel();
    playSound("click");
}

void PhaseCtrl::onInfoBack() {
    infoPanel().close();
    playSound("click");
}

void PhaseCtrl::onInfoOff() {
    RoomDialog::onInfoOff();
    VoiceOver::stop();
}

void PhaseCtrl::askForPH() {
    // A drag still going on could change the selection under the question, and `onQuestionConfirm`
    // reads the selection again.
    scGraph().endDrag();
    mQuestion = brax::ContentManager::getContent<GuiControl>("ui/controls/Interactions(MessageOverlay)");
    mQuestionIsOpen = true;
    addChild(mQuestion);
    mQuestion->playFrom("toOn");
    mQuestion->clip("footer_mc.confirmBtn_mc")
        .addEventListener(MouseEvent::CLICK, this, &PhaseCtrl::onQuestionConfirm);
    mQuestion->clip("footer_mc.cancelBtn_mc")
        .addEventListener(MouseEvent::CLICK, this, &PhaseCtrl::onQuestionCancel);
    mQuestion->addFrameDelegate("off", this, &PhaseCtrl::onQuestionOff);
    // The value is shared and keeps the last answer. It is reset because a player may confirm
    // without touching the slider.
    PHSliderCtrl::SELECTED_PH = PHUtils::NEUTRAL;
}

void PhaseCtrl::onQuestionConfirm() {
    // The button can still be clicked while the question fades out; the flag keeps a late click
    // from converting after a cancel.
    if (!mQuestionIsOpen) return;
    Zirez::instance()->zoltTracker().transitionedSolidToLiquid();
    playSound("click");
    close();
    onPhaseSelectionComplete.trigger(scGraph().selectedState);
}

void PhaseCtrl::onQuestionCancel() {
    if (!mQuestionIsOpen) return;
    playSound("click");
    closeQuestion();
}

void PhaseCtrl::closeQuestion() {
    // Clearing the flag in the same step makes a second call harmless, even after `mQuestion` has
    // become null.
    if (std::exchange(mQuestionIsOpen, false)) mQuestion->playFrom("toOff");
}

void PhaseCtrl::onQuestionOff() {
    mQuestion->removeFrameDelegate("off", this);
    mQuestion->removeFromParent();
    // From here on `onConvert` accepts clicks again.
    mQuestion = nullptr;
}

void PhaseCtrl::fade(std::string_view label) {
    RoomDialog::fade(label);
    // An open question fades along with the dialog. One that is already closing keeps its own
    // animation, so that it still reaches "off".
    if (mQuestionIsOpen) mQuestion->playFrom(label);
}

void PhaseCtrl::endActivity() {
    scGraph().endDrag();
    closeQuestion();
}

void PhaseCtrl::hasLeft(bool /*dismissed*/) {
    // While this flag is set, `HudCtrl::onKeyUp` ignores the Space key; clearing it gives the
    // coupler its key back.
    GameData::CONFIGURE_MODE = false;
    endInteractPose();
}

} // namespace zolt
