/*
 * Offers one edge of a cell as a spot for an inner wall. Rolling over lights it and a click hands
 * a new wall piece to the listeners, both only while there is floor on either side.
 */
#include "zolt/levelEditor/controls/InnerWallHoverCtrl.hpp"

#include "platform/input/MouseEvent.hpp"
#include "zolt/levelEditor/controls/WallArtCtrl.hpp"
#include "zolt/levelEditor/model/Orientation.hpp"
#include "zolt/levelEditor/utils/BaseTileUtils.hpp"
#include "zolt/utils/DirectionUtils.hpp"

namespace zolt {

using platform::MouseEvent;

void InnerWallHoverCtrl::setUp() {
    GuiControl::setUp();
    addEventListener(MouseEvent::ROLL_OVER, this, &InnerWallHoverCtrl::onRollOver);
    addEventListener(MouseEvent::ROLL_OUT, this, [this] { stopAt("off"); });
    addEventListener(MouseEvent::CLICK, this, &InnerWallHoverCtrl::onClick);
}

void InnerWallHoverCtrl::init(int column, int row) {
    gridX = column;
    gridY = row;
    // The cell must already be in the grid, as its position is read at once.
    mBaseTile = BaseTileUtils::getBaseTileByGridIdx(column, row);
    setPosition(mBaseTile->position());
}

bool InnerWallHoverCtrl::isHorizontal() const {
    return orientation == Orientation::HORIZ;
}

bool InnerWallHoverCtrl::mayShow() const {
    // The edge is the cell's top or left one, so the other cell is the one above or to the left.
    return mBaseTile->isFloorOnBothSidesOf(isHorizontal() ? DirectionUtils::UP : DirectionUtils::LEFT);
}

void InnerWallHoverCtrl::onRollOver() {
    if (mayShow()) stopAt("hover");
}

void InnerWallHoverCtrl::onClick() {
    // A click arrives even where rolling over lit nothing.
    if (!mayShow()) return;
    onPlaceWall.trigger(
        this, WallArtCtrl::onSide(isHorizontal() ? DirectionUtils::UP : DirectionUtils::LEFT, position()));
}

} // namespace zolt
