#pragma once

#include "zolt/levelEditor/controllers/drawing/DrawingTool.hpp"
#include "zolt/levelEditor/model/ComponentTypes.hpp"
#include "zolt/levelEditor/model/Layers.hpp"
#include "zolt/levelEditor/utils/PuddleUtils.hpp"

namespace zolt {

/// Paints puddles: a press starts one, and dragging extends it.
class PuddleDrawing : public DrawingTool {
public:
    using DrawingTool::DrawingTool;

    platform::Sprite& drawingLayer() const { return mGrid.layer(Layers::LIQUID); }

    /// The component type that it writes.
    void setFrame(std::string liquidType) { mCurrLiquidType = std::move(liquidType); }
    void onPhSelected(int ph);

    void deactivate() override;
    void activate() override;

    /// Files a liquid cell that was read from a level under its puddle.
    static void registerCell(BaseGridTile& cell, const LevelEntry& entry);
    /// Removes a whole puddle, and numbers the others from 1.
    void erase(const Ref<EditorPuddle>& puddle);

protected:
    void onTileDown(BaseGridTile& cell) override;
    void onTileDragged(BaseGridTile& cell) override;

private:
    bool isDryFloor(const BaseGridTile& cell) const;
    /// The neighbour on that side if it is of the cell's puddle, or null.
    BaseGridTile* joinedNeighbor(const BaseGridTile& cell, std::string_view side) const;
    /// The symbol that joins the cell to the rest of its puddle.
    std::string getMorphID(const BaseGridTile& cell) const;
    LevelEntry entryFor(const BaseGridTile& cell) const;
    void flood(BaseGridTile& cell);
    void renumber();
    /// Registers the puddle being painted. A key can change the tool before the button is released.
    void endStroke();

    std::string mCurrLiquidType = ComponentTypes::PUDDLE;
    Ref<EditorPuddle> mCurrPuddle;
};

} // namespace zolt
