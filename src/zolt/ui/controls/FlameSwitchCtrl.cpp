/*
 * Shows a floor plate as pressed or not, and passes each change on to its burner. Without a
 * partner the plate still flips and sounds.
 */
#include "zolt/ui/controls/FlameSwitchCtrl.hpp"

#include "brax/audio/SoundManager.hpp"
#include "brax/display/DisplayUtils.hpp"
#include "zolt/model/Swatches.hpp"
#include "zolt/ui/controls/BurnerCtrl.hpp"

namespace zolt {

void FlameSwitchCtrl::setUp() {
    GuiControl::setUp();
    art().stopAt("off");
}

void FlameSwitchCtrl::setColor(int index) {
    colorIDX = index;
    brax::DisplayUtils::tintClip(tintMC(), Swatches::colorOf(index), false);
}

void FlameSwitchCtrl::turnOn() {
    art().stopAt("on");
    brax::SoundManager::play("stepOnSwitch");
    isOn = true;
    // Comes last, since lighting the burner can set off a cube or gas within this very call, when
    // the plate already counts as on.
    if (partnerBurner) partnerBurner->turnOn();
}

void FlameSwitchCtrl::turnOff() {
    art().stopAt("off");
    brax::SoundManager::play("stepOnSwitch");
    isOn = false;
    if (partnerBurner) partnerBurner->turnOff();
}

} // namespace zolt
