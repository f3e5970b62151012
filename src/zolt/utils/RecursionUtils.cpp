/*
 * Walks depth first along `openNeighbors`, marking each tile it enters as `visited` so that a loop
 * of tiles cannot trap it. The marks outlive the search, which is why `reaches` and
 * `reachesWithinRange` reset them first.
 */
#include "zolt/utils/RecursionUtils.hpp"

#include "zolt/ui/controls/TileCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"

namespace zolt {

RecursionUtils::~RecursionUtils() {
    if (sInstance == this) sInstance = nullptr;
}

void RecursionUtils::resetAll() {
    for (const auto& tile : GameplayScreen::instance()->allTileCtrls()) tile->visited = false;
}

void RecursionUtils::resetTiles(TileCtrl& centre) {
    centre.visited = false;
    for (TileCtrl* tile : centre.allSurroundingTiles) tile->visited = false;
}

bool RecursionUtils::reaches(TileCtrl& from, const TileCtrl& to) {
    resetAll();
    return pathExists(from, to);
}

bool RecursionUtils::reachesWithinRange(TileCtrl& from, TileCtrl& to) {
    resetTiles(to);
    return pathExistsWithinRange(from, to);
}

bool RecursionUtils::search(TileCtrl& from, const TileCtrl& to, bool withinRange) {
    if (withinRange && !from.isWithinRangeOf(to)) return false;
    from.visited = true;
    if (from.equals(to)) return true;
    // The target counts as soon as it is a neighbour, even if it still bears an old mark; other
    // marked tiles are passed over.
    for (TileCtrl* next : from.openNeighbors)
        if (next->equals(to) || (!next->visited && search(*next, to, withinRange))) return true;
    return false;
}

} // namespace zolt
