/*
 * Drags the phase dialog's knob and pH pointer to positions worked out from the wanted state or
 * value. Melting takes two steps, because a liquid also needs a pH from a second question, while
 * evaporating needs the first step alone.
 */
#include "driver/PhaseDialogPlayer.hpp"

#include "zolt/model/State.hpp"
#include "zolt/ui/controls/PHSliderCtrl.hpp"
#include "zolt/ui/controls/StateChangeGraph.hpp"

namespace tools {

using zolt::State;

void PhaseDialogPlayer::melt(int pH) {
    dragKnobTo(State::LIQUID);
    convert();
    dragPointerTo(pH);
    confirm();
    awaitClosed();
}

void PhaseDialogPlayer::evaporate() {
    dragKnobTo(State::GAS);
    convert();
    awaitClosed();
}

void PhaseDialogPlayer::dragKnobTo(std::string_view state) {
    // Positions are x values in the knob's parent, 90 apart. Whatever is neither solid nor liquid
    // counts as gas.
    const double middle = state == State::SOLID ? 55 : state == State::LIQUID ? 145 : 235;
    drag(dialog().scGraph().clip("sliderTemperature_mc.btn_mc"), middle);
    if (dialog().scGraph().selectedState != state)
        throw platform::Error("The knob did not follow the pointer.");
}

void PhaseDialogPlayer::dragPointerTo(double pH) {
    const auto& slider = question().clip("content_mc.sliderIons_mc");
    // The scale is linear from 0 at the left end, so half the strongest base lands in the middle.
    drag(slider.clip("pointer_mc"), slider.clip("hit_mc").width() * pH / zolt::PHUtils::STRONGEST_BASE);
}

brax::GuiControl& PhaseDialogPlayer::question() {
    mDriver.waitUntil("the liquid question to open", [this] {
        return dialog().liquidQuestion() && dialog().liquidQuestion()->currentLabel() == "on";
    });
    return *dialog().liquidQuestion();
}

void PhaseDialogPlayer::drag(platform::DisplayObject& handle, double x) {
    const platform::Point grip = mDriver.hover(handle);
    mDriver.host().pressPointer();
    // Only x is converted from the parent; y stays where the handle was gripped, which keeps the
    // drag level.
    mDriver.host().movePointer({handle.parent()->localToGlobal({x, 0}).x, grip.y});
    mDriver.host().releasePointer();
}

} // namespace tools
