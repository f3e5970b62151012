/*
 * Supplies the entry for a wooden block on the object layer, while PlacementTool checks the cell,
 * places the block and lists it.
 */
#pragma once

#include "zolt/levelEditor/controllers/drawing/PlacementTool.hpp"

namespace zolt {

/// Places wooden blocks.
class BurnieBlockDrawing : public PlacementTool {
public:
    using PlacementTool::PlacementTool;

protected:
    LevelEntry entryFor(const BaseGridTile& cell) const override {
        return EntryWriter::onCell(cell, ComponentExports::BURNIE_BLOCK, Layers::OBJECT,
                                   ComponentTypes::BURNIE_BLOCK);
    }
};

} // namespace zolt
