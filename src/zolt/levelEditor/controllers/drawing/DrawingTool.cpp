/*
 * Turns mouse events on the base layer into calls for single cells, which the derived tools
 * override. Targets that are not cells are ignored.
 */
#include "zolt/levelEditor/controllers/drawing/DrawingTool.hpp"

namespace zolt {

using platform::MouseEvent;

void DrawingTool::activate() {
    mBaseLayer.addEventListener(MouseEvent::MOUSE_DOWN, this, &DrawingTool::onPress);
    mBaseLayer.addEventListener(MouseEvent::MOUSE_MOVE, this, &DrawingTool::onMove);
}

void DrawingTool::deactivate() {
    // Takes away every listener registered for this tool, including those that a derived class
    // added, such as the release listener of FloorDrawing.
    mBaseLayer.removeEventListeners(this);
}

void DrawingTool::onPress(const MouseEvent& event) {
    if (auto* cell = dynamic_cast<BaseGridTile*>(event.target())) onTileDown(*cell);
}

void DrawingTool::onMove(const MouseEvent& event) {
    if (auto* cell = dynamic_cast<BaseGridTile*>(event.target()); cell && event.buttonDown)
        onTileDragged(*cell);
}

} // namespace zolt
