/*
 * Builds the editor's cells and keeps each component's art, cell and entry data in agreement.
 * place makes a component and passes it through restore, which attaches it, and rewrite, which
 * fills in what its entry says. rewrite moves a component by a remove and a restore around the
 * change of its cell. Cells are looked up through BaseTileUtils, which the constructor supplies
 * with the list, so no entry can be placed before that.
 */
#include "zolt/levelEditor/EditorGrid.hpp"

#include <fmt/format.h>
#include <array>

#include "brax/display/DisplayUtils.hpp"
#include "zolt/levelEditor/model/Layers.hpp"
#include "zolt/levelEditor/utils/BaseTileUtils.hpp"
#include "zolt/levelEditor/utils/EditorArt.hpp"

namespace zolt {

namespace {

// Indexed by the `Layers` numbers, so the order here must match theirs. The cells' own parent is
// not among them, which is why clear leaves the cells standing.
constexpr std::array<std::string_view, Layers::COUNT> LAYER_NAMES{
    "floorLayer_mc",  "liquidLayer_mc", "shadowLayer_mc", "lightingLayer_mc",
    "avatarLayer_mc", "objectLayer_mc", "innerWalls_mc",  "outerWalls_mc"};

BaseGridTile* cellOf(const LevelEntry& entry) {
    return BaseTileUtils::getBaseTileByGridIdx(entry.gridX(), entry.gridY());
}

} // namespace

// Column 2 of row 1 is labelled "2, 1", lies at x = 2 * SIZE and y = SIZE, and has index 1 * 11 +
// 2 = 13 in the list.
EditorGrid::EditorGrid(platform::Sprite& content) : mContent(content) {
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const auto cell = EditorArt::own<BaseGridTile>("TileMC");
            cell->gridX = column;
            cell->gridY = row;
            cell->setPosition({column * BaseGridTile::SIZE, row * BaseGridTile::SIZE});
            cell->gridText().setText(fmt::format("{}, {}", column, row));
            baseLayer().addChild(cell);
            mCells.add(cell.get());
        }
    }
    BaseTileUtils::init(mCells);
}

platform::Sprite& EditorGrid::layer(int index) const {
    return mContent.child<platform::Sprite>(LAYER_NAMES.at(static_cast<std::size_t>(index)));
}

Ref<GameComponent> EditorGrid::place(const LevelEntry& entry, Ref<platform::MovieClip> art) {
    if (!art) art = EditorArt::forEntry(entry);
    auto component =
        make<GameComponent>(entry.text(), cellOf(entry), entry.layer(), std::move(art), entry.type());
    // With the component already in its cell, rewrite finds nothing to move and just sets the ID,
    // the extras and the look.
    restore(component);
    rewrite(component, entry);
    return component;
}

void EditorGrid::rewrite(const Ref<GameComponent>& component, const LevelEntry& entry) {
    // remove and restore both work on parentTile, so it may change only between them. Otherwise
    // the old cell would keep the component.
    if (cellOf(entry) != component->parentTile) {
        remove(component);
        component->parentTile = cellOf(entry);
        restore(component);
    }
    const std::string& type = component->type;
    component->id = entry.text();
    if (type == ComponentTypes::PUDDLE)
        component->puddleId = component->parentTile->puddleID = entry.puddleID();
    if (type == ComponentTypes::FLAME_SWITCH || type == ComponentTypes::BURNER)
        component->colorIDX = entry.extra();
    EditorArt::dress(*component->art, entry);
}

void EditorGrid::remove(const Ref<GameComponent>& component) {
    BaseGridTile& cell = *component->parentTile;
    component->art->removeFromParent();
    cell.myComponents.remove(component);
    // Worked out afresh instead of set to false, since another floor tile may remain in the cell.
    cell.isFloor = cell.holdsAny({ComponentTypes::FLOOR_TILE});
}

void EditorGrid::restore(const Ref<GameComponent>& component) {
    BaseGridTile& cell = *component->parentTile;
    layer(component->layerNum).addChild(component->art);
    cell.myComponents.add(component);
    if (component->type == ComponentTypes::FLOOR_TILE) cell.isFloor = true;
}

void EditorGrid::clear() {
    for (int index = 0; index < Layers::COUNT; ++index) {
        brax::DisplayUtils::removeAllChildren(layer(index));
        layer(index).setMouseInput(false);
    }
    // The cells are emptied, not replaced, so pointers to them from the lookup and from callers of
    // cells() stay good.
    for (BaseGridTile* cell : mCells) {
        cell->isFloor = false;
        cell->myComponents.clear();
        cell->outerWalls.clear();
    }
}

} // namespace zolt
