/*
 * Lays two hover lines for each cell and turns a line's onPlaceWall call into a wall on the grid.
 * Input comes through the lines and not through presses on cells, so activate and deactivate
 * switch the mouse input of the drawing layer instead of calling the base class. The eraser uses
 * the same layer with the lines disabled.
 */
#include "zolt/levelEditor/controllers/drawing/InnerWallDrawing.hpp"

#include "zolt/levelEditor/controls/WallArtCtrl.hpp"
#include "zolt/levelEditor/model/EntryWriter.hpp"
#include "zolt/levelEditor/model/Orientation.hpp"
#include "zolt/levelEditor/utils/BaseTileUtils.hpp"
#include "zolt/utils/RoomArt.hpp"

namespace zolt {

void InnerWallDrawing::setUp() {
    brax::List<Ref<InnerWallHoverCtrl>> lines;
    const auto addLine = [&](const BaseGridTile& cell, const std::string& symbol,
                             const std::string& orientation) {
        const auto line = RoomArt::shared<InnerWallHoverCtrl>(symbol);
        line->init(cell.gridX, cell.gridY);
        line->orientation = orientation;
        drawingLayer().addChild(line);
        lines.add(line);
    };
    // Two lines for each cell: a grid of 3 by 2 cells gets 12.
    for (const BaseGridTile* cell : mBaseTiles) {
        addLine(*cell, "TileWallHorizontalHover", Orientation::HORIZ);
        addLine(*cell, "TileWallVerticalHover", Orientation::VERT);
    }
    initHoverLines(lines);
}

void InnerWallDrawing::initHoverLines(const brax::List<Ref<InnerWallHoverCtrl>>& lines) {
    hoverLines.append(lines);
    // Only the new lines are connected; going through hoverLines would connect earlier ones twice.
    for (const auto& line : lines) line->onPlaceWall.addDelegate(this, &InnerWallDrawing::placeWall);
}

void InnerWallDrawing::enableHover() {
    for (const auto& line : hoverLines) line->enable();
}

void InnerWallDrawing::disableHover() {
    for (const auto& line : hoverLines) line->disable();
}

void InnerWallDrawing::activate() {
    // The eraser may have disabled the lines, so they are enabled each time.
    enableHover();
    drawingLayer().setMouseInput(true);
}

void InnerWallDrawing::placeWall(InnerWallHoverCtrl* line, const Ref<WallArtCtrl>& piece) {
    // The line must carry the indexes of an existing cell, as setUp gives it, because the result
    // is used without a check.
    BaseGridTile& cell = *BaseTileUtils::getBaseTileByGridIdx(line->gridX, line->gridY);
    const auto wall = mGrid.place(EntryWriter::wall(cell, piece->direction, piece->position(),
                                                    Layers::INNER_WALL, ComponentTypes::INNER_WALL),
                                  piece);
    // It belongs to the edge: only a press on the wall itself erases it.
    cell.myComponents.remove(wall);
    mConfirmed.add(wall);
}

} // namespace zolt
