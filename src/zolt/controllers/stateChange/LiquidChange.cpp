/*
 * Turns a tile whose cube has melted into liquid and fuses it with the liquid around it. meltCube
 * gathers the puddles that the tile touches, folds them pairwise into a single new one, and puts
 * that in their place in the shared puddle list. Then the puddles are renumbered and the views of
 * the merged cells rebuilt. The order matters: the search and the votes read the puddle ID and the
 * substance type stored on the tiles, and renumbering overwrites both.
 */
#include "zolt/controllers/stateChange/LiquidChange.hpp"

#include "brax/audio/SoundManager.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/model/Puddle.hpp"
#include "zolt/ui/controls/LiquidHolderCtrl.hpp"
#include "zolt/ui/controls/PHSliderCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"

namespace zolt {

namespace {

using Tiles = brax::List<TileCtrl*>;

/// Base votes less acid votes. A lone cell votes only when its puddle is as strong as can be; in a larger
/// puddle each cell votes by its own kind.
int votesOf(const Puddle& puddle) {
    // The difference of two comparisons is 1 for the strongest base, -1 for the strongest acid and
    // 0 for anything between.
    if (puddle.tiles.count() == 1)
        return (puddle.phLevel == PHUtils::STRONGEST_BASE) - (puddle.phLevel == PHUtils::STRONGEST_ACID);
    int votes = 0;
    for (const TileCtrl* tile : puddle.tiles)
        votes +=
            (tile->data.substanceType == LiquidType::BASE) - (tile->data.substanceType == LiquidType::ACID);
    return votes;
}

} // namespace

void LiquidChange::meltCube(TileCtrl& tile) {
    brax::SoundManager::play("cubeToLiquid");
    const PuddleList touched = puddlesTouching(tile);
    const auto merged = findResultingType(make<Puddle>(PHSliderCtrl::SELECTED_PH, Tiles{&tile}), touched);

    for (const auto& puddle : touched) mPuddles->remove(puddle);
    mPuddles->add(merged);
    renumberPuddles();
    for (TileCtrl* cell : merged->tiles) renewView(*cell, *merged);

    // Asked of the whole merged puddle, not just the melted tile: the vote may have turned a
    // harmless cell at its far end harmful.
    if (PHUtils::isHarmful(merged->phLevel) &&
        std::ranges::any_of(merged->tiles.iterator(), &TileCtrl::hasAvatar))
        onAvatarHurt.trigger(GameData::LIQUID_HURT);
}

PuddleList LiquidChange::puddlesTouching(TileCtrl& tile) {
    PuddleList touched;
    for (const TileCtrl* cell : Tiles{&tile}.union_(tile.openNeighbors)) {
        const auto puddle = cell->myLiquidHolder ? GridUtils::getPuddleByID(cell->data.puddleID) : nullptr;
        // Two neighbours often belong to one puddle. Adding it twice would count its votes twice.
        if (puddle && !touched.contains(puddle)) touched.add(puddle);
    }
    return touched;
}

Ref<Puddle> LiquidChange::findResultingType(const Ref<Puddle>& melted, const PuddleList& touched) {
    if (touched.isEmpty()) return melted;
    Ref<Puddle> mixture = touched.first();
    for (const auto& puddle : touched.slice(1)) mixture = mixTwoPuddles(*mixture, *puddle);
    // The melted tile joins last, while it is still a puddle of one and so votes by its pH. Inside
    // a larger puddle it would vote by the substance type on its tile, which renumberPuddles has
    // yet to write.
    return mixTwoPuddles(*melted, *mixture);
}

Ref<Puddle> LiquidChange::mixTwoPuddles(const Puddle& first, const Puddle& second) {
    const int ph = getFinalPH(first, second);
    if (ph == PHUtils::NEUTRAL) Zirez::instance()->zoltTracker().neutralizedAcidAndBase();
    return make<Puddle>(ph, first.tiles.union_(second.tiles));
}

// Three acid cells against a lone cell of the strongest base give -3 + 1 = -2, hence the strongest
// acid. One lone strongest acid against one lone strongest base gives 0, hence neutral.
int LiquidChange::getFinalPH(const Puddle& first, const Puddle& second) {
    const int votes = votesOf(first) + votesOf(second);
    if (votes == 0) return PHUtils::NEUTRAL;
    return votes < 0 ? PHUtils::STRONGEST_ACID : PHUtils::STRONGEST_BASE;
}

// IDs are places in the list, counted from "1", so removing a puddle shifts those behind it. Each
// tile gets its puddle's new ID, or the next lookup by ID would find the wrong puddle.
void LiquidChange::renumberPuddles() {
    int number = 0;
    for (const auto& puddle : *mPuddles) {
        puddle->id = std::to_string(++number);
        for (TileCtrl* tile : puddle->tiles) {
            tile->data.puddleID = puddle->id;
            tile->data.substanceType = puddle->substanceType;
        }
    }
}

void LiquidChange::renewView(TileCtrl& tile, const Puddle& puddle) {
    auto& views = GameplayScreen::instance()->liquidHolders;
    // The old holder has to leave the layer and the list while the tile still names it. Setting
    // swappable makes the new holder swap in below instead of playing its first appearance.
    if (tile.myLiquidHolder) {
        tile.myLiquidHolder->removeFromParent();
        views.remove(tile.myLiquidHolder);
        tile.swappable = true;
    }

    tile.data.morphID.clear();
    tile.data.phVal = puddle.phLevel;
    tile.addMorphShape();
    tile.updateLiquid2(puddle.phLevel);
    mLiquidLayer.addChild(tile.myLiquidHolder);
    views.add(tile.myLiquidHolder);

    if (tile.swappable)
        tile.myLiquidHolder->doSwap(puddle.phLevel);
    else
        tile.myLiquidHolder->playFrom("toOn");
}

} // namespace zolt
