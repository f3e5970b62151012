#pragma once

#include "platform/input/MouseEvent.hpp"
#include "zolt/levelEditor/EditorGrid.hpp"
#include "zolt/levelEditor/interfaces/IDrawingClass.hpp"

namespace zolt {

/// What all tools share: the grid, a list of components, and the presses and drags on the cells.
class DrawingTool : public Object, public IDrawingClass {
public:
    explicit DrawingTool(EditorGrid& grid)
        : mGrid(grid), mBaseLayer(grid.baseLayer()), mBaseTiles(grid.cells()) {}

    void deactivate() override;
    void activate() override;
    Components& getConfirmedList() override { return mConfirmed; }

protected:
    virtual void onTileDown(BaseGridTile& /*cell*/) {}
    /// The pointer has moved over the cell with its button held.
    virtual void onTileDragged(BaseGridTile& /*cell*/) {}

    EditorGrid& mGrid;
    /// The parent of the cells, which hears the presses on them.
    platform::Sprite& mBaseLayer;
    /// Row by row.
    const brax::List<BaseGridTile*>& mBaseTiles;
    Components mConfirmed;

private:
    void onPress(const platform::MouseEvent& event);
    void onMove(const platform::MouseEvent& event);
};

} // namespace zolt
