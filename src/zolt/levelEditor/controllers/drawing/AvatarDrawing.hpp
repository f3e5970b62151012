#pragma once

#include "zolt/levelEditor/controllers/drawing/PlacementTool.hpp"

namespace zolt {

/// Places the start. A level has one, so placing it again moves it.
class AvatarDrawing : public PlacementTool {
public:
    using PlacementTool::PlacementTool;

protected:
    LevelEntry entryFor(const BaseGridTile& cell) const override {
        return EntryWriter::onCell(cell, ComponentExports::AVATAR, Layers::AVATAR, ComponentTypes::AVATAR);
    }

    void place(const LevelEntry& entry) override {
        if (mConfirmed.isEmpty())
            PlacementTool::place(entry);
        else
            mGrid.rewrite(mConfirmed.first(), entry);
    }
};

} // namespace zolt
