/*
 * Tells the press-to-place tool what to write for a lift: a portal entry on the object layer of
 * the pressed cell.
 */
#pragma once

#include "zolt/levelEditor/controllers/drawing/PlacementTool.hpp"

namespace zolt {

/// Places lifts.
class PortalDrawing : public PlacementTool {
public:
    using PlacementTool::PlacementTool;

protected:
    LevelEntry entryFor(const BaseGridTile& cell) const override {
        return EntryWriter::onCell(cell, ComponentExports::PORTAL, Layers::OBJECT, ComponentTypes::PORTAL);
    }
};

} // namespace zolt
