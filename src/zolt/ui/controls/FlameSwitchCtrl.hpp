#pragma once

#include "brax/ui/GuiControl.hpp"
#include "zolt/Base.hpp"

namespace zolt {

class BurnerCtrl;
class TileCtrl;

/// A floor plate that the avatar toggles by stepping on it. It works the burner of its colour.
class FlameSwitchCtrl : public brax::GuiControl {
public:
    BurnerCtrl* partnerBurner = nullptr;
    int colorIDX = 0;
    bool isOn = false;
    TileCtrl* parentTile = nullptr;

    platform::MovieClip& tintMC() const { return art().clip("tint_mc"); }
    /// Sets `colorIDX` and paints it in that swatch's colour.
    void setColor(int index);

    void turnOn();
    void turnOff();
    void toggle() { isOn ? turnOff() : turnOn(); }

protected:
    void setUp() override;

private:
    platform::MovieClip& art() const { return clip("art_mc"); }
};

} // namespace zolt
