/*
 * Paints floor by press and drag into a pending list, and holds erased floor back until the player
 * confirms or cancels. With 10 confirmed squares, erasing 2 and painting 3 leaves 8 confirmed, 3
 * pending and 2 erased; confirmFloor makes that 11, cancelFloor goes back to 10.
 */
#include "zolt/levelEditor/controllers/drawing/FloorDrawing.hpp"

#include "zolt/levelEditor/LevelEditorScreen.hpp"
#include "zolt/levelEditor/ToolSet.hpp"
#include "zolt/levelEditor/model/ComponentExports.hpp"
#include "zolt/levelEditor/model/EntryWriter.hpp"
#include "zolt/levelEditor/model/Layers.hpp"

namespace zolt {

void FloorDrawing::deactivate() {
    DrawingTool::deactivate();
    // The release listener is gone now, so the flag must be reset here. Pending and erased floor
    // is kept.
    mIsPainting = false;
}

void FloorDrawing::onTileDown(BaseGridTile& cell) {
    mIsPainting = true;
    mBaseLayer.addEventListener(platform::MouseEvent::MOUSE_UP, this, &FloorDrawing::onRelease);
    paint(cell);
}

void FloorDrawing::onTileDragged(BaseGridTile& cell) {
    if (mIsPainting) paint(cell);
}

void FloorDrawing::paint(const BaseGridTile& cell) {
    if (cell.isFloor) return;
    current.add(mGrid.place(
        EntryWriter::onCell(cell, ComponentExports::FLOOR_TILE, Layers::FLOOR, ComponentTypes::FLOOR_TILE)));
}

void FloorDrawing::confirmFloor() {
    Components& walls =
        LevelEditorScreen::getDrawingClassByType(ComponentTypes::INNER_WALL)->getConfirmedList();
    // Loops over a copy, because walls are removed from the list on the way.
    for (const auto& wall : walls.clone()) {
        if (wall->parentTile->isFloorOnBothSidesOf(LevelEntry(wall->id).side())) continue;
        mGrid.remove(wall);
        walls.remove(wall);
    }
    mConfirmed.append(current);
    current.clear();
    erased.clear();
    mErasedWith.clear();
}

void FloorDrawing::cancelFloor() {
    for (const auto& floor : current) mGrid.remove(floor);
    current.clear();
    reAddErased();
}

void FloorDrawing::reAddErased() {
    // The floor returns before the things that stood on it.
    for (const auto& floor : erased) mGrid.restore(floor);
    mConfirmed.append(erased);
    erased.clear();
    // Nothing could be placed meanwhile, so their cells and colours are free.
    for (const auto& component : mErasedWith) mTools.giveBack(component);
    mErasedWith.clear();
}

void FloorDrawing::erase(const Ref<GameComponent>& floor, const Components& standing) {
    mGrid.remove(floor);
    current.remove(floor);
    // Floor that was still pending is simply forgotten, along with what stood on it; a cancel has
    // nothing to bring back.
    if (!mConfirmed.remove(floor)) return;
    erased.add(floor);
    mErasedWith.append(standing);
}

} // namespace zolt
