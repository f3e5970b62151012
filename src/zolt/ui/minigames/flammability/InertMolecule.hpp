#pragma once

#include "brax/ui/GuiControl.hpp"

namespace zolt {

/// Oxygen gas: what two oxygen atoms form in the flammability minigame. It takes no further part.
class InertMolecule : public brax::GuiControl {};

} // namespace zolt
