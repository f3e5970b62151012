#pragma once

#include "platform/input/MouseEvent.hpp"
#include "zolt/levelEditor/EditorGrid.hpp"
#include "zolt/levelEditor/interfaces/IDrawingClass.hpp"

namespace zolt {

/// What all tools share: the grid, a list of components, and the presses and drags on the cells.
class DrawingTool : public Object, public IDrawingClass {
public:
    explicit DrawingTool(EditorGrid& grid) : mGrid(grid) {}

    void deactivate() override;
    void activate() override;
    Components& getConfirmedList() override { return mConfirmed; }

protected:
    virtual void onTileDown(BaseGridTile& /*cell*/) {}
    /// The pointer has moved over the cell with its button held.
    virtual void onTileDragged(BaseGridTile& /*cell*/) {}

    EditorGrid& mGrid;
    Components mConfirmed;

private:
    void onPress(const platform::MouseEvent& event);
    void onMove(const platform::MouseEvent& event);
};

} // namespace zolt
