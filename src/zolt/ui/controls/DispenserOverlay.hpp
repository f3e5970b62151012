#pragma once

#include "brax/ui/controls/Button.hpp"
#include "platform/text/TextField.hpp"
#include "zolt/Base.hpp"

namespace zolt {

class CubeDispenserCtrl;

/// The button of a dispenser, which shows how many cubes are left.
class DispenserOverlay : public brax::GuiControl {
public:
    CubeDispenserCtrl* parentDispenser = nullptr;

    brax::Button& interactButton() const { return child<brax::Button>("btn_mc"); }
    platform::MovieClip& buttonContent() const { return clip("btn_mc.content_mc"); }
    platform::TextField& numText() const {
        return buttonContent().child<platform::TextField>("num_mc.num_txt");
    }

    /// The look that offers a cube.
    void pulse() {
        if (buttonContent().currentLabel() != "pulse") buttonContent().playFrom("pulse");
    }
};

} // namespace zolt
