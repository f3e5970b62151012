/*
 * Shows a burner as lit or out, and ignites what is on its cell at the moment of lighting.
 * `turnOn` looks at the cell once, so nothing that arrives later is lit from here.
 */
#include "zolt/ui/controls/BurnerCtrl.hpp"

#include "brax/display/DisplayUtils.hpp"
#include "zolt/controllers/flammability/Gas.hpp"
#include "zolt/model/Swatches.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"

namespace zolt {

void BurnerCtrl::setUp() {
    GuiControl::setUp();
    art().stopAt("off");
}

void BurnerCtrl::setColor(int index) {
    colorIDX = index;
    for (auto* part : {&tintMC(), &tint2MC()})
        brax::DisplayUtils::tintClip(*part, Swatches::colorOf(index), false);
}

void BurnerCtrl::turnOn() {
    art().playFrom("toOn");
    isOn = true;
    // The cube goes first: its `ignite` frees the cell and refreshes the openings before the gas
    // is lit.
    if (CubeCtrl* cube = parentTile->flammableCube()) cube->ignite();
    if (parentTile->gasRef) parentTile->gasRef->igniteGasTiles();
}

void BurnerCtrl::turnOff() {
    art().playFrom("toOff");
    isOn = false;
}

} // namespace zolt
