#pragma once

#include "zolt/levelEditor/controllers/drawing/DrawingTool.hpp"
#include "zolt/levelEditor/controls/InnerWallHoverCtrl.hpp"
#include "zolt/levelEditor/model/Layers.hpp"

namespace zolt {

/// Places walls on the edges between cells, through the hover lines that lie there.
class InnerWallDrawing : public DrawingTool {
public:
    using DrawingTool::DrawingTool;

    brax::List<Ref<InnerWallHoverCtrl>> hoverLines;

    platform::Sprite& drawingLayer() const { return mDrawingLayer; }

    void initHoverLines(const brax::List<Ref<InnerWallHoverCtrl>>& lines);
    void enableHover();
    void disableHover();

    void deactivate() override { drawingLayer().setMouseInput(false); }
    void activate() override;

protected:
    /// Lays a line along the top and the left edge of every cell.
    void setUp() override;

private:
    void placeWall(InnerWallHoverCtrl* line, const Ref<WallArtCtrl>& piece);

    /// The hover lines, and the walls above them.
    platform::Sprite& mDrawingLayer = mGrid.layer(Layers::INNER_WALL);
};

} // namespace zolt
