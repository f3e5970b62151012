#pragma once

#include <string>

namespace zolt {

class TileCtrl;

/// The shape codes of a liquid cell: a digit for each side on which it joins its puddle, as on the arrows of
/// a numeric keypad (2 below, 4 left, 6 right, 8 above).
struct TileUtils {
    static inline const std::string OPEN = "";
    static inline const std::string TYPE2 = "2";
    static inline const std::string TYPE24 = "24";
    static inline const std::string TYPE246 = "246";
    static inline const std::string TYPE2468 = "2468";
    static inline const std::string TYPE248 = "248";
    static inline const std::string TYPE26 = "26";
    static inline const std::string TYPE268 = "268";
    static inline const std::string TYPE28 = "28";
    static inline const std::string TYPE4 = "4";
    static inline const std::string TYPE46 = "46";
    static inline const std::string TYPE468 = "468";
    static inline const std::string TYPE48 = "48";
    static inline const std::string TYPE6 = "6";
    static inline const std::string TYPE68 = "68";
    static inline const std::string TYPE8 = "8";

    /// Gives the tile its `morphID` as `facingType`, or `OPEN` when that is no shape code.
    static void setFacingType(TileCtrl& tile);
};

} // namespace zolt
