#pragma once

#include "zolt/levelEditor/controllers/drawing/DrawingTool.hpp"

namespace zolt {

/// Paints floor, which stays pending until it is confirmed or cancelled.
class FloorDrawing : public DrawingTool {
public:
    using DrawingTool::DrawingTool;

    /// The pending floor.
    Components current;
    /// Confirmed floor that has been erased, and that a cancel brings back.
    Components erased;

    void deactivate() override;

    /// Also drops the inner walls of cells that have no floor.
    void confirmFloor();
    void cancelFloor();
    void reAddErased();
    void erase(const Ref<GameComponent>& floor);

protected:
    void onTileDown(BaseGridTile& cell) override;
    void onTileDragged(BaseGridTile& cell) override;

private:
    void paint(const BaseGridTile& cell);
    void onRelease() { mIsPainting = false; }

    /// The press that is being dragged began on the grid.
    bool mIsPainting = false;
};

} // namespace zolt
