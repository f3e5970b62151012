#pragma once

#include "brax/actions/Action.hpp"
#include "brax/ui/GuiControl.hpp"
#include "platform/input/MouseEvent.hpp"
#include "zolt/Base.hpp"

namespace zolt {

/// The phase diagram of the phase-change dialog: a temperature knob, and a picture of the particles at
/// that temperature. It exists only as a part of the dialog's art.
class StateChangeGraph : public brax::GuiControl {
public:
    /// The `State` of the band in which the knob stands.
    std::string selectedState;
    /// With the new `State`, whenever the knob enters another band.
    brax::Action<std::string> onStateChange;

    /// Shows the tooltip's page for a `State`.
    void doTooltipCode(std::string_view label);
    /// Lets go of the knob.
    void endDrag();

protected:
    void setUp() override;

private:
    platform::MovieClip& knob() const { return clip("sliderTemperature_mc.btn_mc"); }
    void showKnobUnlessHeld(const platform::MouseEvent& event, std::string_view look);

    void onKnobDown();
    void onDrag(const platform::MouseEvent& event);
    void onRelease();
    void placeKnob();
    void changeState(std::string_view state);
    void moveTooltip(const platform::MouseEvent& event);

    Ref<brax::GuiControl> mTooltip;
};

} // namespace zolt
