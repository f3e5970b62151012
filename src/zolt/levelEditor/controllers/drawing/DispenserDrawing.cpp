/*
 * Places a dispenser with a count of 1 and then opens the panel; the count chosen there comes back
 * through updateNumCubesVal, which rewrites the entry.
 */
#include "zolt/levelEditor/controllers/drawing/DispenserDrawing.hpp"

#include "zolt/levelEditor/LevelEditorScreen.hpp"

namespace zolt {

void DispenserDrawing::setUp() {
    LevelEditorScreen::instance()->onDispenserSet.addDelegate(this, &DispenserDrawing::updateNumCubesVal);
}

LevelEntry DispenserDrawing::entryFor(const BaseGridTile& cell) const {
    return EntryWriter::onCell(cell, ComponentExports::DISPENSER, Layers::OBJECT, ComponentTypes::DISPENSER,
                               {std::to_string(DEFAULT_NUM_CUBES)});
}

void DispenserDrawing::place(const LevelEntry& entry) {
    // Makes the new dispenser the current one before the panel asks about it.
    PlacementTool::place(entry);
    LevelEditorScreen::instance()->showDispenserPanel();
}

} // namespace zolt
