/*
 * Builds the art for a level entry in two steps: `forEntry` makes the clip and decides whether it
 * takes the pointer, then `dress` makes it show the entry's values. The grid's cells must be
 * registered with `BaseTileUtils` before `dress` runs, since the position of a liquid and the
 * label of a floor come from the cell.
 */
#include "zolt/levelEditor/utils/EditorArt.hpp"

#include "brax/display/DisplayUtils.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/levelEditor/controls/WallArtCtrl.hpp"
#include "zolt/levelEditor/model/ComponentTypes.hpp"
#include "zolt/levelEditor/utils/BaseTileUtils.hpp"
#include "zolt/ui/controls/BurnerCtrl.hpp"
#include "zolt/ui/controls/CubeDispenserCtrl.hpp"
#include "zolt/ui/controls/FlameSwitchCtrl.hpp"
#include "zolt/ui/controls/LiquidHolderCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"
#include "zolt/utils/RoomArt.hpp"

namespace zolt {

using platform::MovieClip;

namespace {

// The entry's art is the shape mounted inside the holder, not the holder itself. Its field 7 is
// the pH, which sets both the colour and the label.
void fill(LiquidHolderCtrl& holder, const LevelEntry& entry) {
    brax::DisplayUtils::clearAndMount(holder.mount1MC(), RoomArt::shared<MovieClip>(entry.art()));
    Zirez::updateLiquidColor(entry.extra(), holder.liquid1MC());
    holder.dummyText().setText("PH:" + std::to_string(entry.extra()));
    holder.dummyText().setVisible(true);
}

} // namespace

Ref<MovieClip> EditorArt::forEntry(const LevelEntry& entry) {
    auto art = entry.type() == ComponentTypes::PUDDLE ? RoomArt::ofScreen<MovieClip>("LiquidHolder")
                                                      : RoomArt::shared<MovieClip>(entry.art());
    // A press is meant for the cell under the art. Only an inner wall is pressed itself, to erase it.
    art->setMouseInput(entry.type() == ComponentTypes::INNER_WALL && as<WallArtCtrl>(art));
    return art;
}

// A file may give any type any art, so each case asks what the art really is.
void EditorArt::dress(MovieClip& art, const LevelEntry& entry) {
    // The lookup gives null outside the grid and the result is used at once, so the entry must
    // name a cell of the grid, as those kept by `LevelEntry::readAll` do.
    const BaseGridTile& cell = *BaseTileUtils::getBaseTileByGridIdx(entry.gridX(), entry.gridY());
    art.setX(entry.x());
    art.setY(entry.y());

    if (auto* holder = dynamic_cast<LiquidHolderCtrl*>(&art)) {
        holder->setPosition(cell.position());
        fill(*holder, entry);
    } else if (auto* floor = dynamic_cast<TileCtrl*>(&art)) {
        floor->gridText().setText(cell.gridText().text());
    } else if (auto* flameSwitch = dynamic_cast<FlameSwitchCtrl*>(&art)) {
        flameSwitch->setColor(entry.extra());
    } else if (auto* burner = dynamic_cast<BurnerCtrl*>(&art)) {
        burner->setColor(entry.extra());
    } else if (auto* dispenser = dynamic_cast<CubeDispenserCtrl*>(&art)) {
        dispenser->overlay().numText().setText(std::to_string(entry.extra()));
    } else if (entry.type() == ComponentTypes::CUBE_FLAM) {
        // Art without this child keeps the look it has.
        if (auto* look = art.findChild<MovieClip>("content_mc.cubeArt_mc.moreArt_mc"))
            look->stopAt("flammable");
    }
}

} // namespace zolt
