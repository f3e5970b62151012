/*
 * Paints liquid cell by cell, keeping the cell's puddle ID, the puddle's tiles and the entries on
 * the grid in step. A press on dry floor starts a puddle, dragging floods more cells into it, and
 * the end of the stroke registers it in the shared list. Erasing a puddle renumbers those that
 * remain, in their entries too.
 */
#include "zolt/levelEditor/controllers/drawing/PuddleDrawing.hpp"

#include <map>

#include "zolt/Zirez.hpp"
#include "zolt/levelEditor/controls/EditorHudCtrl.hpp"
#include "zolt/levelEditor/model/EntryWriter.hpp"

namespace zolt {

using platform::MouseEvent;

namespace {

/// In the order of the digits of a shape code.
constexpr std::pair<std::string_view, char> SIDES[] = {
    {"down", '2'}, {"left", '4'}, {"right", '6'}, {"up", '8'}};

} // namespace

void PuddleDrawing::activate() {
    DrawingTool::activate();
    mCurrPuddle = nullptr;
    Zirez::instance()->stage().addEventListener(MouseEvent::MOUSE_UP, this, &PuddleDrawing::endStroke);
}

void PuddleDrawing::deactivate() {
    DrawingTool::deactivate();
    // This must come before the puddle is dropped, or a stroke cut short would not be registered.
    endStroke();
    mCurrPuddle = nullptr;
    Zirez::instance()->stage().removeEventListeners(this);
}

void PuddleDrawing::onPhSelected(int ph) {
    if (mCurrPuddle) mCurrPuddle->phLevel = ph;
}

void PuddleDrawing::onTileDown(BaseGridTile& cell) {
    if (!isDryFloor(cell)) return;
    mCurrPuddle = PuddleUtils::makePuddle(PuddleUtils::nextID());
    flood(cell);
}

void PuddleDrawing::onTileDragged(BaseGridTile& cell) {
    if (mCurrPuddle && isDryFloor(cell)) flood(cell);
}

void PuddleDrawing::endStroke() {
    // The puddle stays current after the release, so a pH chosen later still goes to it. The check
    // lets this run again on deactivation without adding it twice.
    if (mCurrPuddle && !PuddleUtils::ALL_PUDDLES.contains(mCurrPuddle))
        PuddleUtils::ALL_PUDDLES.add(mCurrPuddle);
}

bool PuddleDrawing::isDryFloor(const BaseGridTile& cell) const {
    return cell.isFloor && !cell.getComponentByType(mCurrLiquidType);
}

BaseGridTile* PuddleDrawing::joinedNeighbor(const BaseGridTile& cell, std::string_view side) const {
    BaseGridTile* other = cell.getNeighborByDirection(side);
    const bool isLiquid = other && other->isFloor && other->getComponentByType(mCurrLiquidType);
    return isLiquid && other->puddleID == cell.puddleID ? other : nullptr;
}

// With joined cells to the left and above, the digits 4 and 8 give Liquid48; a lone cell gets
// plain Liquid.
std::string PuddleDrawing::getMorphID(const BaseGridTile& cell) const {
    std::string symbol = "Liquid";
    for (const auto& [side, digit] : SIDES)
        if (joinedNeighbor(cell, side)) symbol += digit;
    return symbol;
}

LevelEntry PuddleDrawing::entryFor(const BaseGridTile& cell) const {
    return EntryWriter::onCell(cell, getMorphID(cell), Layers::LIQUID, mCurrLiquidType,
                               {std::to_string(EditorHudCtrl::CURR_PH_VAL), cell.puddleID});
}

void PuddleDrawing::flood(BaseGridTile& cell) {
    // The ID goes first because the entry and its shape depend on it. Neighbours are rewritten
    // last, since they join this cell only once it holds the liquid.
    cell.puddleID = mCurrPuddle->id;
    mCurrPuddle->tiles.add(&cell);
    mConfirmed.add(mGrid.place(entryFor(cell)));
    for (const auto& side : SIDES)
        if (const BaseGridTile* other = joinedNeighbor(cell, side.first))
            mGrid.rewrite(other->getComponentByType(mCurrLiquidType), entryFor(*other));
}

void PuddleDrawing::registerCell(BaseGridTile& cell, const LevelEntry& entry) {
    // The first cell read of a puddle creates it and sets its pH; later cells only join its tiles.
    auto puddle = PuddleUtils::getPuddleByID(entry.puddleID());
    if (!puddle) {
        puddle = PuddleUtils::makePuddle(entry.puddleID());
        puddle->phLevel = entry.extra();
        PuddleUtils::ALL_PUDDLES.add(puddle);
        ++PuddleUtils::PUDDLE_ID;
    }
    puddle->tiles.add(&cell);
}

void PuddleDrawing::erase(const Ref<EditorPuddle>& puddle) {
    for (const auto& liquid : mConfirmed.clone()) {
        if (liquid->puddleId != puddle->id) continue;
        mGrid.remove(liquid);
        mConfirmed.remove(liquid);
    }
    PuddleUtils::ALL_PUDDLES.remove(puddle);
    renumber();
}

void PuddleDrawing::renumber() {
    // If 2 of the puddles 1, 2 and 3 was erased, 1 stays and 3 becomes 2. The erased puddle's
    // cells must be gone by now, as at() throws for an ID that is not in the map.
    std::map<std::string, std::string> newIDs;
    PuddleUtils::PUDDLE_ID = 0;
    for (const auto& puddle : PuddleUtils::ALL_PUDDLES) {
        const std::string oldID = std::exchange(puddle->id, std::to_string(++PuddleUtils::PUDDLE_ID));
        newIDs[oldID] = puddle->id;
    }
    for (const auto& liquid : mConfirmed)
        mGrid.rewrite(liquid, EntryWriter::withPuddleID(liquid->id, newIDs.at(liquid->puddleId)));
}

} // namespace zolt
