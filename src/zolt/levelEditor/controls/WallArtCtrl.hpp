#pragma once

#include "brax/ui/GuiControl.hpp"
#include "zolt/Base.hpp"

namespace zolt {

/// One piece of wall, in the room and in the editor.
class WallArtCtrl : public brax::GuiControl {};

} // namespace zolt
