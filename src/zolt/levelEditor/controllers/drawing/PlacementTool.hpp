#pragma once

#include "zolt/levelEditor/controllers/drawing/DrawingTool.hpp"
#include "zolt/levelEditor/model/ComponentExports.hpp"
#include "zolt/levelEditor/model/EntryWriter.hpp"
#include "zolt/levelEditor/model/Layers.hpp"

namespace zolt {

/// A tool that puts one object on each floor cell that is pressed.
class PlacementTool : public DrawingTool {
public:
    using DrawingTool::DrawingTool;

    void deactivate() override;
    /// What it placed last while it has been active, or null. A colour or a count is meant for this one.
    const Ref<GameComponent>& current() const { return mCurrent; }

protected:
    virtual LevelEntry entryFor(const BaseGridTile& cell) const = 0;
    /// Whether it will not go on this floor cell. As a rule, one that another object holds: the start would
    /// stand inside a cube or a crate, a lift under one would be hidden, and a burner would not burn its
    /// crate.
    virtual bool refuses(const BaseGridTile& cell) const { return holdsObject(cell); }
    static bool holdsObject(const BaseGridTile& cell);
    virtual void place(const LevelEntry& entry);

    void onTileDown(BaseGridTile& cell) final;
    /// Gives the current component its colour index or its count.
    void setExtra(int value);
    /// Takes the current component off the grid and out of the level.
    void dropCurrent();

private:
    /// The component of that type that it has on the cell, or null.
    Ref<GameComponent> getComponentOnCell(const BaseGridTile& cell, const std::string& type) const;

    Ref<GameComponent> mCurrent;
};

} // namespace zolt
