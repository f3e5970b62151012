/*
 * Takes a press on a floor cell through the checks to a placed component, and remembers the last
 * one as current. Derived classes supply the entry, may refuse a cell, and may extend the placing.
 */
#include "zolt/levelEditor/controllers/drawing/PlacementTool.hpp"

namespace zolt {

bool PlacementTool::holdsObject(const BaseGridTile& cell) {
    return cell.holdsAny({ComponentTypes::AVATAR, ComponentTypes::PORTAL, ComponentTypes::CUBE_REG,
                          ComponentTypes::CUBE_FLAM, ComponentTypes::BURNIE_BLOCK, ComponentTypes::DISPENSER,
                          ComponentTypes::FLAME_SWITCH, ComponentTypes::BURNER});
}

void PlacementTool::deactivate() {
    DrawingTool::deactivate();
    // The component stays in the level, but a late answer from a panel no longer changes it.
    mCurrent = nullptr;
}

void PlacementTool::onTileDown(BaseGridTile& cell) {
    if (!cell.isFloor || refuses(cell)) return;
    const LevelEntry entry = entryFor(cell);
    if (!getComponentOnCell(cell, entry.type())) place(entry);
}

void PlacementTool::place(const LevelEntry& entry) {
    mCurrent = mGrid.place(entry);
    mConfirmed.add(mCurrent);
}

void PlacementTool::setExtra(int value) {
    // Changes only the component placed last, and does nothing when there is none.
    if (mCurrent) mGrid.rewrite(mCurrent, EntryWriter::withExtra(mCurrent->id, value));
}

void PlacementTool::dropCurrent() {
    if (!mCurrent) return;
    mGrid.remove(mCurrent);
    mConfirmed.remove(mCurrent);
    mCurrent = nullptr;
}

// Not by the entry's text: one read from a file may have a field more, or another count or colour.
Ref<GameComponent> PlacementTool::getComponentOnCell(const BaseGridTile& cell,
                                                     const std::string& type) const {
    return mConfirmed.single([&](const Ref<GameComponent>& component) {
        // The type counts as well as the cell, since one list can hold several types, as with the
        // two kinds of cube.
        return component->parentTile == &cell && component->type == type;
    });
}

} // namespace zolt
