#pragma once

#include "brax/ui/GuiControl.hpp"
#include "zolt/Base.hpp"
#include "zolt/utils/DirectionUtils.hpp"

namespace zolt {

class TileCtrl;

/// The player's figure: its cell, its facing and its animations. The movement controllers move it.
class AvatarCtrl : public brax::GuiControl {
public:
    /// During a step it is still the cell that the step began on.
    TileCtrl* currTile = nullptr;
    std::string currDir = DirectionUtils::DOWN;
    std::string currOppDir = DirectionUtils::UP;

    platform::MovieClip& contentMC() const { return clip("content_mc"); }
    platform::MovieClip& couplerMC() const { return clip("content_mc.coupler_mc"); }

    void face(const std::string& dir);
    /// Plays one of its actions, such as "move", unless it lies hurt.
    void act(std::string_view label);
};

} // namespace zolt
