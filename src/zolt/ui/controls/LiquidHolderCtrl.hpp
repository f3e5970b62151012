#pragma once

#include "brax/ui/GuiControl.hpp"
#include "platform/text/TextField.hpp"
#include "zolt/Base.hpp"

namespace zolt {

class TileCtrl;

/// Shows the liquid of one cell, in two layers so that a changed puddle can cross-fade.
class LiquidHolderCtrl : public brax::GuiControl {
public:
    TileCtrl* parentTile = nullptr;
    std::string liquidType;
    std::string puddleID;

    platform::MovieClip& liquid1MC() const { return clip("liquid1_mc"); }
    platform::MovieClip& mount1MC() const { return clip("liquid1_mc.mount_mc"); }
    platform::MovieClip& liquid2MC() const { return clip("liquid2_mc"); }
    platform::MovieClip& mount2MC() const { return clip("liquid2_mc.mount_mc"); }
    /// Only the editor shows it.
    platform::TextField& dummyText() const { return child<platform::TextField>("dummy_txt"); }

    /// Cross-fades, and then tints the first layer for the pH.
    void doSwap(int ph);

protected:
    void setUp() override;

private:
    void onSwapped();

    int mSwapPH = 0;
};

} // namespace zolt
