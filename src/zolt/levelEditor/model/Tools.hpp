#pragma once

#include <string>

namespace zolt {

/// The names by which the button bar tells the editor which tool was chosen.
struct Tools {
    static inline const std::string ERASER = "eraser";
    static inline const std::string FLOOR = "floor";
    static inline const std::string INNER_WALL = "innerWall";
    static inline const std::string FLAME_SWITCH = "flameSwitch";
    static inline const std::string BURNER = "burner";
    static inline const std::string BURNIE_BLOCK = "burnie";
    static inline const std::string DISPENSER = "dispenser";
    static inline const std::string CUBE = "cube";
    static inline const std::string FLAM_CUBE = "flamCub";
    static inline const std::string START = "start";
    static inline const std::string EXIT = "exit";
    static inline const std::string NEUTRAL = "neutral";
    /// No button sends it.
    static inline const std::string LIGHT = "light";
};

} // namespace zolt
