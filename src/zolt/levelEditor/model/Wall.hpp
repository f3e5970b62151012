#pragma once

#include <string>

namespace zolt {

/// The names of wall pieces. The four single sides are the marks that a grid cell keeps of its outer walls.
struct Wall {
    static inline const std::string NONE = "TileBoundaryBlank";
    static inline const std::string LEFT = "TileBoundaryL";
    static inline const std::string TOP = "TileBoundaryT";
    static inline const std::string RIGHT = "TileBoundaryR";
    static inline const std::string BOTTOM = "TileBoundaryB";
    static inline const std::string TOP_LEFT = "TileBoundaryTL";
    static inline const std::string TOP_RIGHT = "TileBoundaryTR";
    static inline const std::string BOTTOM_LEFT = "TileBoundaryBL";
    static inline const std::string BOTTOM_RIGHT = "TileBoundaryBR";
    static inline const std::string TOP_LEFT_BOTTOM = "TileBoundaryTLB";
    static inline const std::string TOP_RIGHT_BOTTOM = "TileBoundaryTRB";
    static inline const std::string LEFT_TOP_RIGHT = "TileBoundaryLTR";
    static inline const std::string LEFT_BOTTOM_RIGHT = "TileBoundaryLBR";
    static inline const std::string TOP_BOTTOM = "TileBoundaryTB";
    static inline const std::string LEFT_RIGHT = "TileBoundaryLR";
    static inline const std::string INNER_BOTTOM = "TileWallB";
    static inline const std::string INNER_LEFT = "TileWallL";
    static inline const std::string INNER_RIGHT = "TileWallR";
    static inline const std::string INNER_TOP = "TileWallT";

    /// The piece that a letter from "a" to "m" stands for; empty for any other text.
    static std::string getWallType(std::string_view letter);
};

} // namespace zolt
