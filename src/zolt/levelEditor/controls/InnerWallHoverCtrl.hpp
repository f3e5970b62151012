#pragma once

#include "brax/ui/GuiControl.hpp"
#include "zolt/Base.hpp"

namespace zolt {

class BaseGridTile;
class WallArtCtrl;

/// The top or the left edge of a cell. It lights up under the pointer, and a click asks for a wall there.
class InnerWallHoverCtrl : public brax::GuiControl {
public:
    std::string orientation;
    int gridX = 0;
    int gridY = 0;
    brax::Action<InnerWallHoverCtrl*, Ref<WallArtCtrl>> onPlaceWall;

    /// Puts it on that cell.
    void init(int column, int row);
    void enable() { setMouseInput(true); }
    /// It lets the pointer through to the cell.
    void disable() { setMouseInput(false); }

protected:
    void setUp() override;

private:
    bool isHorizontal() const;
    /// It lies between two floor squares.
    bool mayShow() const;
    void onRollOver();
    void onClick();

    BaseGridTile* mBaseTile = nullptr;
};

} // namespace zolt
