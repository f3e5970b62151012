/*
 * Looks up the tool for a component type or a tool name, and works on all the tools' lists as one
 * level. A component comes in through load, which has the grid build it from an entry, or through
 * giveBack, which has the grid restore one that was erased. Both then pass it to take, which files
 * it in the list of its tool and marks its colour as used. Pending floor lies outside the
 * confirmed lists until it is confirmed, so components does not see it while holdsAnything looks
 * for it separately.
 */
#include "zolt/levelEditor/ToolSet.hpp"

#include <algorithm>

#include "zolt/levelEditor/controls/EditorHudCtrl.hpp"

namespace zolt {

std::array<IDrawingClass*, 11> ToolSet::list() const {
    return {eraser.get(), floor.get(),       innerWall.get(), puddle.get(),      cube.get(),     avatar.get(),
            portal.get(), flameSwitch.get(), burner.get(),    burnieBlock.get(), dispenser.get()};
}

IDrawingClass* ToolSet::byType(std::string_view type) const {
    if (type == ComponentTypes::FLOOR_TILE) return floor.get();
    if (type == ComponentTypes::OUTER_WALL) return outerWall.get();
    if (type == ComponentTypes::INNER_WALL) return innerWall.get();
    if (type == ComponentTypes::PUDDLE) return puddle.get();
    // Both kinds of cube share one tool and one list, so a lookup by type cannot tell them apart.
    if (type == ComponentTypes::CUBE_REG || type == ComponentTypes::CUBE_FLAM) return cube.get();
    if (type == ComponentTypes::AVATAR) return avatar.get();
    if (type == ComponentTypes::PORTAL) return portal.get();
    if (type == ComponentTypes::FLAME_SWITCH) return flameSwitch.get();
    if (type == ComponentTypes::BURNER) return burner.get();
    if (type == ComponentTypes::BURNIE_BLOCK) return burnieBlock.get();
    return type == ComponentTypes::DISPENSER ? dispenser.get() : nullptr;
}

// No name leads to the eraser or to the outer wall tool.
IDrawingClass* ToolSet::byName(std::string_view name) const {
    if (name == Tools::FLOOR) return floor.get();
    if (name == Tools::INNER_WALL) return innerWall.get();
    if (name == Tools::NEUTRAL) return puddle.get();
    if (name == Tools::CUBE || name == Tools::FLAM_CUBE) return cube.get();
    if (name == Tools::START) return avatar.get();
    if (name == Tools::EXIT) return portal.get();
    if (name == Tools::FLAME_SWITCH) return flameSwitch.get();
    if (name == Tools::BURNER) return burner.get();
    if (name == Tools::BURNIE_BLOCK) return burnieBlock.get();
    return name == Tools::DISPENSER ? dispenser.get() : nullptr;
}

void ToolSet::deactivateAll() const {
    for (IDrawingClass* tool : list()) tool->deactivate();
}

bool ToolSet::holdsAnything() const {
    return !floor->current.isEmpty() || std::ranges::any_of(list(), [](IDrawingClass* tool) {
        return !tool->getConfirmedList().isEmpty();
    });
}

Components ToolSet::components() const {
    Components all;
    for (IDrawingClass* tool : list()) all.append(tool->getConfirmedList());
    all.append(outerWall->getConfirmedList());
    return all;
}

void ToolSet::load(const LevelEntry& entry) const {
    const auto component = grid.place(entry);
    take(component);
    // The puddle is registered through the parent tile of the placed component, so this has to
    // follow the placing.
    if (component->type == ComponentTypes::PUDDLE) PuddleDrawing::registerCell(*component->parentTile, entry);
}

void ToolSet::giveBack(const Ref<GameComponent>& component) const {
    grid.restore(component);
    take(component);
    // Worked out after take, so that the returned colour counts: a switch that brings back the
    // last free colour sets the flag to true.
    EditorHudCtrl::OUT_OF_SWITCHES = !flameSwitch->hasFreeColor();
}

void ToolSet::take(const Ref<GameComponent>& component) const {
    const std::string& type = component->type;
    // The result is used without a check, so the type must be one that byType knows.
    byType(type)->getConfirmedList().add(component);
    if (type == ComponentTypes::FLAME_SWITCH) flameSwitch->takeColor(component->colorIDX);
    if (type == ComponentTypes::BURNER) burner->takeColor(component->colorIDX);
}

} // namespace zolt
