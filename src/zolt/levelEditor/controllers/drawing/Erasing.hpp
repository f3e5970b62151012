#pragma once

#include "zolt/levelEditor/controllers/drawing/DrawingTool.hpp"

namespace zolt {

struct ToolSet;

/// Removes components of the chosen types from the cell that is pressed, and any inner wall that is pressed.
class Erasing : public DrawingTool {
public:
    Erasing(EditorGrid& grid, ToolSet& tools) : DrawingTool(grid), mTools(tools) {}

    void updateModesSelected(brax::List<std::string> types) { mModesSelected = std::move(types); }
    /// Lets the inner walls be pressed.
    void setInnerWalls();
    void deactivate() override;

protected:
    void onTileDown(BaseGridTile& cell) override;

private:
    void eraseFloor(const Ref<GameComponent>& floor);
    void erasePuddle(const BaseGridTile& cell);
    void eraseObject(const Ref<GameComponent>& component);

    ToolSet& mTools;
    brax::List<std::string> mModesSelected;
};

} // namespace zolt
