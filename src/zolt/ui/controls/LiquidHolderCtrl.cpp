/*
 * Plays the swap animation of a cell's liquid and recolours the first layer when it reaches "on".
 */
#include "zolt/ui/controls/LiquidHolderCtrl.hpp"

#include "brax/display/DisplayUtils.hpp"
#include "zolt/Zirez.hpp"

namespace zolt {

void LiquidHolderCtrl::setUp() {
    GuiControl::setUp();
    brax::DisplayUtils::removeAllChildren(mount1MC());
    brax::DisplayUtils::removeAllChildren(mount2MC());
}

void LiquidHolderCtrl::doSwap(int ph) {
    mSwapPH = ph;
    playFrom("swap");
    // A second swap during the first replaces the pH but must not add the delegate twice.
    if (!hasFrameDelegate("on")) addFrameDelegate("on", this, &LiquidHolderCtrl::onSwapped);
}

void LiquidHolderCtrl::onSwapped() {
    removeFrameDelegate("on", this);
    Zirez::updateLiquidColor(mSwapPH, liquid1MC());
}

} // namespace zolt
