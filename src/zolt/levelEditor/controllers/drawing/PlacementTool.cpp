#include "zolt/levelEditor/controllers/drawing/PlacementTool.hpp"

namespace zolt {

void PlacementTool::deactivate() {
    DrawingTool::deactivate();
    mCurrent = nullptr;
}

void PlacementTool::onTileDown(BaseGridTile& cell) {
    if (!cell.isFloor || refuses(cell)) return;
    const LevelEntry entry = entryFor(cell);
    if (!getComponentByID(entry.text())) place(entry);
}

void PlacementTool::place(const LevelEntry& entry) {
    mCurrent = mGrid.place(entry);
    mConfirmed.add(mCurrent);
}

void PlacementTool::setExtra(int value) {
    if (mCurrent) mGrid.rewrite(mCurrent, EntryWriter::withExtra(mCurrent->id, value));
}

Ref<GameComponent> PlacementTool::getComponentByID(const std::string& id) const {
    return mConfirmed.single([&](const Ref<GameComponent>& component) { return component->id == id; });
}

} // namespace zolt
