#pragma once

#include "brax/ui/GuiControl.hpp"

namespace zolt {

/// Hydrogen gas: what two hydrogen atoms form in the flammability minigame. It is the fuel.
class EnergeticMolecule : public brax::GuiControl {};

} // namespace zolt
