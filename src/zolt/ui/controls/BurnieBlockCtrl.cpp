/*
 * Burns a wooden block in its own art, once its cell has been opened.
 */
#include "zolt/ui/controls/BurnieBlockCtrl.hpp"

#include "zolt/ui/controls/TileCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"

namespace zolt {

void BurnieBlockCtrl::setUp() {
    BurnableCtrl::setUp();
    watchFire(*this);
}

void BurnieBlockCtrl::ignite() {
    // The mark must fall before the openings are recomputed, or `burn` would search a grid in
    // which this cell is still blocked.
    parentTile->hasBurnie = false;
    GridUtils::findAllOpenings();
    GameplayScreen::instance()->burnieBlocks().remove(this);
    burn(*this);
}

void BurnieBlockCtrl::igniteSolidsOn(const TileCtrl& tile) {
    igniteBlockOn(tile);
    igniteCubeOn(tile);
}

} // namespace zolt
