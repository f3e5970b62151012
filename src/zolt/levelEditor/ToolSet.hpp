#pragma once

#include <array>

#include "zolt/levelEditor/controllers/drawing/AvatarDrawing.hpp"
#include "zolt/levelEditor/controllers/drawing/BurnerDrawing.hpp"
#include "zolt/levelEditor/controllers/drawing/BurnieBlockDrawing.hpp"
#include "zolt/levelEditor/controllers/drawing/CubeDrawing.hpp"
#include "zolt/levelEditor/controllers/drawing/DispenserDrawing.hpp"
#include "zolt/levelEditor/controllers/drawing/Erasing.hpp"
#include "zolt/levelEditor/controllers/drawing/FlameSwitchDrawing.hpp"
#include "zolt/levelEditor/controllers/drawing/FloorDrawing.hpp"
#include "zolt/levelEditor/controllers/drawing/InnerWallDrawing.hpp"
#include "zolt/levelEditor/controllers/drawing/OuterWallDrawing.hpp"
#include "zolt/levelEditor/controllers/drawing/PortalDrawing.hpp"
#include "zolt/levelEditor/controllers/drawing/PuddleDrawing.hpp"

namespace zolt {

/// The twelve tools, whose lists together are the level being edited. Every level gets a new set.
struct ToolSet {
    explicit ToolSet(EditorGrid& editorGrid) : grid(editorGrid) {}
    ToolSet(const ToolSet&) = delete;
    ToolSet& operator=(const ToolSet&) = delete;

    EditorGrid& grid;
    const Ref<Erasing> eraser = make<Erasing>(grid, *this);
    const Ref<FloorDrawing> floor = make<FloorDrawing>(grid, *this);
    const Ref<InnerWallDrawing> innerWall = make<InnerWallDrawing>(grid);
    const Ref<PuddleDrawing> puddle = make<PuddleDrawing>(grid);
    const Ref<CubeDrawing> cube = make<CubeDrawing>(grid);
    const Ref<AvatarDrawing> avatar = make<AvatarDrawing>(grid);
    const Ref<PortalDrawing> portal = make<PortalDrawing>(grid);
    const Ref<FlameSwitchDrawing> flameSwitch = make<FlameSwitchDrawing>(grid);
    const Ref<BurnerDrawing> burner = make<BurnerDrawing>(grid);
    const Ref<BurnieBlockDrawing> burnieBlock = make<BurnieBlockDrawing>(grid);
    const Ref<DispenserDrawing> dispenser = make<DispenserDrawing>(grid);
    const Ref<OuterWallDrawing> outerWall = make<OuterWallDrawing>(grid);

    /// The tool that holds the components of one of the `ComponentTypes`, or null.
    IDrawingClass* byType(std::string_view type) const;
    /// The drawing tool that one of the `Tools` names, or null.
    IDrawingClass* byName(std::string_view name) const;
    void deactivateAll() const;

    /// Outer walls alone count for nothing.
    bool holdsAnything() const;
    /// In the order of saving.
    Components components() const;
    /// Adds an entry that was read from a file.
    void load(const LevelEntry& entry) const;
    /// Puts back a component that the eraser took, with its colour.
    void giveBack(const Ref<GameComponent>& component) const;

private:
    void take(const Ref<GameComponent>& component) const;
    /// All but the outer wall tool, in the order of saving.
    std::array<IDrawingClass*, 11> list() const;
};

} // namespace zolt
