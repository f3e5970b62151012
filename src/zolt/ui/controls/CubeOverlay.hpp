#pragma once

#include "brax/ui/controls/Button.hpp"
#include "zolt/Base.hpp"

namespace zolt {

class CubeCtrl;

/// Lies over a cube that can change phase, and takes the pointer for it.
class CubeOverlay : public brax::GuiControl {
public:
    Weak<CubeCtrl> parentCube;

    /// The highlight around the cube: "off", "toOn", "on" and "toOff".
    platform::MovieClip& interactMC() const { return clip("interact_mc"); }
    brax::Button& button() const { return child<brax::Button>("interact_mc.btn_mc"); }
};

} // namespace zolt
