/*
 * Places a component grey, opens the swatch panel, and writes the colour into that component when
 * a swatch is chosen. The used swatches are kept as indexes into Swatches::COLORS.
 */
#include "zolt/levelEditor/controllers/drawing/ColoredDrawing.hpp"

#include "zolt/levelEditor/LevelEditorScreen.hpp"
#include "zolt/model/Swatches.hpp"

namespace zolt {

bool ColoredDrawing::hasFreeColor() const {
    // With indexes 0 and 2 used, the search stops at 1 and returns true.
    for (int index = 0; index < std::ssize(Swatches::COLORS); ++index)
        if (!usedColors.contains(index)) return true;
    return false;
}

void ColoredDrawing::takeColor(int index) {
    if (index != Swatches::NO_COLOR) usedColors.add(index);
}

void ColoredDrawing::onColorSelected(std::uint32_t, int index) {
    if (!current()) return;
    takeColor(index);
    setExtra(index);
}

LevelEntry ColoredDrawing::entryFor(const BaseGridTile& cell) const {
    return EntryWriter::onCell(cell, mArt, Layers::OBJECT, mType, {std::to_string(Swatches::NO_COLOR)});
}

void ColoredDrawing::place(const LevelEntry& entry) {
    PlacementTool::place(entry);
    LevelEditorScreen::instance()->showColorSwatchPanel();
}

} // namespace zolt
