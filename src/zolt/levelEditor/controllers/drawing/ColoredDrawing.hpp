#pragma once

#include "zolt/levelEditor/controllers/drawing/PlacementTool.hpp"

namespace zolt {

/// Places something that starts out grey, and has the screen ask for its colour.
class ColoredDrawing : public PlacementTool {
public:
    /// The swatches that its components have taken, once for each.
    brax::List<int> usedColors;

    ColoredDrawing(EditorGrid& grid, std::string art, std::string type)
        : PlacementTool(grid), mArt(std::move(art)), mType(std::move(type)) {}

    bool hasFreeColor() const;
    /// `Swatches::NO_COLOR` takes none.
    void takeColor(int index);
    void onColorSelected(std::uint32_t color, int index);

protected:
    LevelEntry entryFor(const BaseGridTile& cell) const override;
    void place(const LevelEntry& entry) override;

private:
    std::string mArt;
    std::string mType;
};

} // namespace zolt
