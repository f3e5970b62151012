/*
 * Chooses the kind of cube from currType at the moment of the press, so a later change of currType
 * leaves the cubes already placed as they are.
 */
#pragma once

#include "zolt/levelEditor/controllers/drawing/PlacementTool.hpp"
#include "zolt/levelEditor/model/Tools.hpp"

namespace zolt {

/// Places cubes of either kind.
class CubeDrawing : public PlacementTool {
public:
    using PlacementTool::PlacementTool;

    /// `Tools::CUBE` or `Tools::FLAM_CUBE`.
    std::string currType = Tools::CUBE;

protected:
    LevelEntry entryFor(const BaseGridTile& cell) const override {
        // Any value other than Tools::CUBE gives the flammable type.
        const std::string& type =
            currType == Tools::CUBE ? ComponentTypes::CUBE_REG : ComponentTypes::CUBE_FLAM;
        return EntryWriter::onCell(cell, ComponentExports::CUBE, Layers::OBJECT, type);
    }
};

} // namespace zolt
