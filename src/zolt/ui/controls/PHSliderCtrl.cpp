/*
 * Lets the player drag a pointer along a track and turns its position into one of three pH values.
 * Pressing the pointer attaches move and release listeners to the stage, so the drag goes on when
 * the mouse leaves the pointer. Each move stores and shows the choice; the release snaps the
 * pointer and detaches the listeners.
 */
#include "zolt/ui/controls/PHSliderCtrl.hpp"

#include "brax/math/MathUtils.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/MouseEvent.hpp"
#include "platform/text/TextField.hpp"

namespace zolt {

using brax::MathUtils;
using platform::MouseEvent;

namespace {

/// The share of the track that counts as acid at one end, and as base at the other.
constexpr double END_BAND = 0.33;

} // namespace

void PHSliderCtrl::setUp() {
    GuiControl::setUp();
    snapPointerTo(PHUtils::NEUTRAL);
    pointer().buttonMode = true;
    pointer().addEventListener(MouseEvent::MOUSE_DOWN, this, &PHSliderCtrl::onPointerDown);
    // The slider may be removed in mid-drag, and its listeners on the stage would then remain.
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this,
                     [this] { stage()->removeEventListeners(this); });
}

int PHSliderCtrl::pointedPH() const {
    // On a track 300 wide, 50 gives acid, 150 neutral and 250 base. The edges of the outer bands
    // belong to those bands.
    if (pointer().x() <= END_BAND * trackWidth()) return PHUtils::STRONGEST_ACID;
    return pointer().x() >= (1 - END_BAND) * trackWidth() ? PHUtils::STRONGEST_BASE : PHUtils::NEUTRAL;
}

void PHSliderCtrl::snapPointerTo(int ph) {
    pointer().setX(MathUtils::normalizeLinearRange(ph, PHUtils::STRONGEST_ACID, PHUtils::STRONGEST_BASE, 0,
                                                   trackWidth()));
}

void PHSliderCtrl::showChoice(int ph) {
    const char* label = ph == PHUtils::STRONGEST_ACID   ? "acid"
                        : ph == PHUtils::STRONGEST_BASE ? "base"
                                                        : "neutral";
    // The confirm button belongs to the surrounding question, two levels up, so the slider must
    // stay nested at that depth.
    parent()->parent()->child<MovieClip>("footer_mc.confirmBtn_mc.text_mc").stopAt(label);
    clip("choice_mc").stopAt(label);
    pointer().child<platform::TextField>("num_txt").setText(std::to_string(ph));
}

void PHSliderCtrl::onPointerDown() {
    stage()->addEventListener(MouseEvent::MOUSE_MOVE, this, &PHSliderCtrl::onDrag);
    stage()->addEventListener(MouseEvent::MOUSE_UP, this, &PHSliderCtrl::onRelease);
}

void PHSliderCtrl::onDrag() {
    pointer().setX(MathUtils::clamp(mousePosition().x, 0, trackWidth()));
    SELECTED_PH = pointedPH();
    showChoice(SELECTED_PH);
}

void PHSliderCtrl::onRelease() {
    // The band is read before snapping moves the pointer.
    const int ph = pointedPH();
    snapPointerTo(ph);
    showChoice(ph);
    stage()->removeEventListeners(this);
}

} // namespace zolt
