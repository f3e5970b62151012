/*
 * Erases what lies on a pressed cell, by type, and inner walls by a press on the wall itself. Most
 * removals go through eraseObject, which takes the component off the grid and out of its tool's
 * list and gives its colour back to the screen. Floor and puddles are handed to their own tools,
 * and erased floor can still come back through a cancel there.
 */
#include "zolt/levelEditor/controllers/drawing/Erasing.hpp"

#include "zolt/levelEditor/ToolSet.hpp"
#include "zolt/levelEditor/controls/EditorHudCtrl.hpp"
#include "zolt/levelEditor/controls/WallArtCtrl.hpp"

namespace zolt {

void Erasing::setInnerWalls() {
    // InnerWallDrawing turns this input off when it is deactivated, so it has to be turned on
    // again for the walls to hear presses.
    mTools.innerWall->drawingLayer().setMouseInput(true);
    mTools.innerWall->disableHover();
    // Only walls that are in the list now get a listener; one added later needs another call.
    for (const auto& wall : mTools.innerWall->getConfirmedList()) {
        auto* piece = dynamic_cast<WallArtCtrl*>(wall->art.get());
        if (!piece) continue;
        piece->parentComp = wall;
        piece->addEventListener(platform::MouseEvent::MOUSE_DOWN, this,
                                [this, piece] { eraseObject(piece->parentComp.lock()); });
    }
}

void Erasing::deactivate() {
    DrawingTool::deactivate();
    // These listeners sit on the wall art and not on the base layer, so the base class does not
    // remove them.
    for (const auto& wall : mTools.innerWall->getConfirmedList()) wall->art->removeEventListeners(this);
}

void Erasing::onTileDown(BaseGridTile& cell) {
    for (const std::string& type : ComponentTypes::eraseable) {
        // Looked up afresh for each type, because erasing the floor may already have removed other
        // components of this cell.
        const auto component = cell.getComponentByType(type);
        if (!component || !mModesSelected.contains(type)) continue;
        if (type == ComponentTypes::FLOOR_TILE)
            eraseFloor(component);
        else if (type == ComponentTypes::PUDDLE)
            erasePuddle(cell);
        else
            eraseObject(component);
    }
}

void Erasing::eraseFloor(const Ref<GameComponent>& floor) {
    const BaseGridTile& cell = *floor->parentTile;
    const bool isNeeded = cell.holdsAny(
        {ComponentTypes::CUBE_REG, ComponentTypes::AVATAR, ComponentTypes::PUDDLE, ComponentTypes::PORTAL});
    if (isNeeded) return;
    // Nothing can stand where there is no floor. The walls go at the next confirmation.
    const Components standing = cell.myComponents.select([&](const Ref<GameComponent>& component) {
        return component != floor && component->type != ComponentTypes::INNER_WALL &&
               component->type != ComponentTypes::OUTER_WALL;
    });
    // Works on the selected list, since removing components changes what the cell holds. The same
    // list then goes to the floor tool, so that a cancel can bring them back.
    for (const auto& component : standing) eraseObject(component);
    mTools.floor->erase(floor, standing);
}

void Erasing::erasePuddle(const BaseGridTile& cell) {
    if (const auto puddle = PuddleUtils::getPuddleByID(cell.puddleID)) mTools.puddle->erase(puddle);
}

void Erasing::eraseObject(const Ref<GameComponent>& component) {
    mGrid.remove(component);
    mTools.byType(component->type)->getConfirmedList().remove(component);
    if (component->type == ComponentTypes::BURNER) {
        LevelEditorScreen::instance()->reEnableBurnerColorAt(component->colorIDX);
    } else if (component->type == ComponentTypes::FLAME_SWITCH) {
        LevelEditorScreen::instance()->reEnableSwitchColorAt(component->colorIDX);
        // A grey switch frees no colour.
        EditorHudCtrl::OUT_OF_SWITCHES = !mTools.flameSwitch->hasFreeColor();
    }
}

} // namespace zolt
