#pragma once

#include "zolt/levelEditor/controllers/drawing/DrawingTool.hpp"

namespace zolt {

/// Puts walls around the floor. It has no button and takes no input.
class OuterWallDrawing : public DrawingTool {
public:
    using DrawingTool::DrawingTool;

    /// Replaces all outer walls with those that the floor of these cells needs.
    void placeOuterWalls(const brax::List<BaseGridTile*>& cells);
};

} // namespace zolt
