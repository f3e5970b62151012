/*
 * Accepts a `morphID` just as it is spelled in the list: "24" is kept, while "42" or an empty one
 * gives `OPEN`.
 */
#include "zolt/utils/TileUtils.hpp"

#include "zolt/ui/controls/TileCtrl.hpp"

namespace zolt {

void TileUtils::setFacingType(TileCtrl& tile) {
    static const brax::List<std::string> JOINED{TYPE2,   TYPE24,  TYPE246, TYPE2468, TYPE248,
                                                TYPE26,  TYPE268, TYPE28,  TYPE4,    TYPE46,
                                                TYPE468, TYPE48,  TYPE6,   TYPE68,   TYPE8};
    tile.facingType = JOINED.contains(tile.data.morphID) ? tile.data.morphID : OPEN;
}

} // namespace zolt
