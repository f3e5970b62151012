/*
 * Turns the knob's position into a share of its travel, and that share into one of three states.
 * Pressing the knob adds move and release listeners to the stage, and each placement updates the
 * dialog's convert button. When the knob enters another band, the particle display changes and
 * onStateChange is raised. A tooltip follows the pointer while no button is held.
 */
#include "zolt/ui/controls/StateChangeGraph.hpp"

#include "brax/audio/SoundManager.hpp"
#include "brax/content/ContentManager.hpp"
#include "brax/math/MathUtils.hpp"
#include "platform/display/Stage.hpp"
#include "zolt/VideDozadIduvura.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/model/State.hpp"
#include "zolt/ui/controls/PhaseCtrl.hpp"

namespace zolt {

using brax::MathUtils;
using platform::Event;
using platform::MouseEvent;

namespace {

// The knob's travel, in the slider's units.
constexpr double COLDEST = 10;
constexpr double HOTTEST = 280;

// Shares of that travel.
constexpr double MELTING_POINT = 0.33;
constexpr double BOILING_POINT = 0.66;

// Each threshold belongs to the warmer state: exactly 0.33 is liquid and exactly 0.66 is gas. On
// the knob's scale the bands begin at 10 + 0.33 * 270 = 99.1 and 10 + 0.66 * 270 = 188.2.
std::string_view stateAt(double heat) {
    if (heat < MELTING_POINT) return State::SOLID;
    return heat < BOILING_POINT ? State::LIQUID : State::GAS;
}

/// The matter display's label for a change; empty for a jump between solid and gas, which has none.
std::string_view transitionLabel(std::string_view from, std::string_view to) {
    if (from == State::LIQUID) return to == State::GAS ? "liquidToGas" : "liquidToSolid";
    if (to == State::LIQUID) return from == State::GAS ? "gasToLiquid" : "solidToLiquid";
    return {};
}

} // namespace

void StateChangeGraph::setUp() {
    GuiControl::setUp();
    selectedState = State::SOLID;

    knob().buttonMode = true;
    knob().addEventListener(MouseEvent::MOUSE_DOWN, this, &StateChangeGraph::onKnobDown);
    knob().addEventListener(MouseEvent::MOUSE_UP, this, [this] { knob().stopAt("up"); });
    knob().addEventListener(MouseEvent::ROLL_OVER, this,
                            [this](MouseEvent& event) { showKnobUnlessHeld(event, "over"); });
    knob().addEventListener(MouseEvent::ROLL_OUT, this,
                            [this](MouseEvent& event) { showKnobUnlessHeld(event, "up"); });

    mTooltip = brax::ContentManager::getContent<GuiControl>("ui/controls/Interactions(GraphTooltip)");
    addChild(mTooltip);
    addEventListener(Event::ADDED_TO_STAGE, this, [this] {
        stage()->addEventListener(MouseEvent::MOUSE_MOVE, this, &StateChangeGraph::moveTooltip);
    });
    // The stage outlives this control's stay on it, so the tooltip's listener and those of an
    // unfinished drag must go when the control leaves.
    addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { stage()->removeEventListeners(this); });
}

void StateChangeGraph::showKnobUnlessHeld(const MouseEvent& event, std::string_view look) {
    if (!event.buttonDown) knob().stopAt(look);
}

void StateChangeGraph::onKnobDown() {
    knob().stopAt("down");
    // Listening on the stage keeps the drag going, and catches the release, when the pointer is no
    // longer over the knob.
    stage()->addEventListener(MouseEvent::MOUSE_MOVE, this, &StateChangeGraph::onDrag);
    stage()->addEventListener(MouseEvent::MOUSE_UP, this, &StateChangeGraph::onRelease);
    placeKnob();
}

void StateChangeGraph::onDrag(const MouseEvent& event) {
    if (event.buttonDown) placeKnob();
}

void StateChangeGraph::onRelease() {
    endDrag();
    brax::SoundManager::play("pingPong", Zirez::instance()->videDozadIduvura().stateGraphChange_ST());
}

void StateChangeGraph::endDrag() {
    // This can be called with no drag under way or after leaving the display, where there is no
    // stage to detach from. It plays no sound; that belongs to a real release.
    if (!stage()) return;
    stage()->removeEventListener(MouseEvent::MOUSE_MOVE, this, &StateChangeGraph::onDrag);
    stage()->removeEventListener(MouseEvent::MOUSE_UP, this, &StateChangeGraph::onRelease);
    knob().stopAt("up");
}

void StateChangeGraph::placeKnob() {
    const double pointer = MathUtils::normalizeLinearRange(mousePosition().x, 0, width(), COLDEST, HOTTEST);
    // The pointer is shifted by half a knob before clamping, so the knob cannot leave its travel
    // however far the pointer goes.
    const double place = MathUtils::clamp(pointer + knob().width() / 2, COLDEST, HOTTEST);
    const double heat = MathUtils::computeT(COLDEST, HOTTEST, place);
    knob().setX(place);
    // The share 0..1 becomes a frame 1..100. A knob at 145 gives (145 - 10) / 270 = 0.5, hence
    // frame 50 and the liquid state.
    knob().clip("colorShift_mc").stopAt(static_cast<int>(heat * 99 + 1));

    const std::string_view state = stateAt(heat);
    // The graph must sit exactly two levels below the dialog; under any other grandparent the cast
    // throws.
    dynamic_cast<PhaseCtrl&>(*parent()->parent()).updateConvertButton(state);
    if (state != selectedState) changeState(state);
}

void StateChangeGraph::changeState(std::string_view state) {
    auto& matter = clip("matterDisplay_mc");
    // selectedState must still hold the old state here, as it chooses the transition; it is
    // overwritten below, before listeners are told.
    if (const auto transition = transitionLabel(selectedState, state); !transition.empty())
        matter.playFrom(transition);
    else
        matter.stopAt(state);
    selectedState = state;
    onStateChange.trigger(selectedState);
}

void StateChangeGraph::moveTooltip(const MouseEvent& event) {
    if (!event.buttonDown) mTooltip->setPosition(mousePosition());
}

void StateChangeGraph::doTooltipCode(std::string_view label) {
    if (mTooltip->currentLabel() == "off") mTooltip->playFrom("toOn");
    mTooltip->clip("content_mc").stopAt(label);
}

} // namespace zolt
