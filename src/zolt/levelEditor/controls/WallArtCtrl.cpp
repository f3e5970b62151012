/*
 * Makes pieces of wall for a given side of a cell, with the symbol and orientation that suit it.
 */
#include "zolt/levelEditor/controls/WallArtCtrl.hpp"

#include "zolt/levelEditor/model/ComponentExports.hpp"
#include "zolt/levelEditor/model/Orientation.hpp"
#include "zolt/utils/DirectionUtils.hpp"
#include "zolt/utils/RoomArt.hpp"

namespace zolt {

namespace {

// A wall above or below a cell runs horizontally; any other side counts as vertical.
bool liesAcross(std::string_view side) {
    return side == DirectionUtils::UP || side == DirectionUtils::DOWN;
}

} // namespace

const std::string& WallArtCtrl::symbolFor(std::string_view side) {
    return liesAcross(side) ? ComponentExports::INNER_H_WALL : ComponentExports::INNER_V_WALL;
}

Ref<WallArtCtrl> WallArtCtrl::onSide(const std::string& side, platform::Point position) {
    auto piece = RoomArt::shared<WallArtCtrl>(symbolFor(side));
    piece->direction = side;
    piece->orientation = liesAcross(side) ? Orientation::HORIZ : Orientation::VERT;
    // The position is used as given, so a caller that wants the right or bottom edge adds the
    // cell's size itself.
    piece->setPosition(position);
    return piece;
}

} // namespace zolt
