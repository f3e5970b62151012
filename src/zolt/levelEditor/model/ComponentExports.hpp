#pragma once

#include <string>

namespace zolt {

/// The symbols of the shared art that show the components of a level.
struct ComponentExports {
    static inline const std::string FLOOR_TILE = "TileFloor";
    static inline const std::string FLAME_SWITCH = "Switch";
    static inline const std::string BURNER = "PilotFlame";
    static inline const std::string BURNIE_BLOCK = "Burnie";
    static inline const std::string DISPENSER = "CubeDispenserArt";
    static inline const std::string CUBE = "TheCube";
    /// No level uses it: a liquid cell names "Liquid" and its shape code.
    static inline const std::string PUDDLE = "PuddleArt";
    static inline const std::string INNER_V_WALL = "TileWallVertical";
    static inline const std::string INNER_H_WALL = "TileWallHorizontal";
    static inline const std::string AVATAR = "CharacterProtag";
    static inline const std::string PORTAL = "TileLift";

    static void init() {}
};

} // namespace zolt
