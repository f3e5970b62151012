#pragma once

#include "zolt/levelEditor/controllers/drawing/PlacementTool.hpp"

namespace zolt {

/// Places dispensers, and has the screen ask for the number of cubes in each.
class DispenserDrawing : public PlacementTool {
public:
    static constexpr int DEFAULT_NUM_CUBES = 1;

    using PlacementTool::PlacementTool;

    void updateNumCubesVal(int count) { setExtra(count); }

protected:
    void setUp() override;
    LevelEntry entryFor(const BaseGridTile& cell) const override;
    void place(const LevelEntry& entry) override;
};

} // namespace zolt
