#pragma once

#include "brax/ui/GuiControl.hpp"
#include "zolt/Base.hpp"

namespace zolt {

class FlameSwitchCtrl;
class TileCtrl;

/// A pilot flame in the floor. Lit, it sets fire to a flammable cube or gas on its cell.
class BurnerCtrl : public brax::GuiControl {
public:
    FlameSwitchCtrl* partnerSwitch = nullptr;
    int colorIDX = 0;
    bool isOn = false;
    TileCtrl* parentTile = nullptr;

    platform::MovieClip& tintMC() const { return art().clip("tint_mc"); }
    platform::MovieClip& tint2MC() const { return art().clip("pilotTint_mc"); }
    /// Sets `colorIDX` and paints it in that swatch's colour.
    void setColor(int index);

    void turnOn();
    void turnOff();

protected:
    void setUp() override;

private:
    platform::MovieClip& art() const { return clip("art_mc"); }
};

} // namespace zolt
