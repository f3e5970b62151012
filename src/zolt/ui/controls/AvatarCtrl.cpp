/*
 * Turns the figure and plays its actions; while a hurt label shows, `act` does nothing, but `face`
 * still turns the figure.
 */
#include "zolt/ui/controls/AvatarCtrl.hpp"

#include "zolt/model/GameData.hpp"

namespace zolt {

void AvatarCtrl::face(const std::string& dir) {
    currDir = dir;
    currOppDir = DirectionUtils::opposite(dir);
    stopAt(dir);
}

void AvatarCtrl::act(std::string_view label) {
    const std::string_view doing = contentMC().currentLabel();
    if (doing != GameData::FIRE_HURT && doing != GameData::LIQUID_HURT) contentMC().playFrom(label);
}

} // namespace zolt
