#pragma once

#include "zolt/levelEditor/controllers/drawing/DrawingTool.hpp"

namespace zolt {

struct ToolSet;

/// Paints floor, which stays pending until it is confirmed or cancelled.
class FloorDrawing : public DrawingTool {
public:
    FloorDrawing(EditorGrid& grid, const ToolSet& tools) : DrawingTool(grid), mTools(tools) {}

    /// The pending floor.
    Components current;
    /// Confirmed floor that has been erased, and that a cancel brings back with what stood on it.
    Components erased;

    /// New or erased floor waits for Confirm or Cancel.
    bool waits() const { return !current.isEmpty() || !erased.isEmpty(); }
    void deactivate() override;

    /// Also drops the inner walls that no longer stand between two floor squares.
    void confirmFloor();
    void cancelFloor();
    void reAddErased();
    /// `standing`, which stood on it, has been erased already.
    void erase(const Ref<GameComponent>& floor, const Components& standing);

protected:
    void onTileDown(BaseGridTile& cell) override;
    void onTileDragged(BaseGridTile& cell) override;

private:
    void paint(const BaseGridTile& cell);
    void onRelease() { mIsPainting = false; }

    const ToolSet& mTools;
    /// What stood on `erased`.
    Components mErasedWith;
    /// The press that is being dragged began on the grid.
    bool mIsPainting = false;
};

} // namespace zolt
