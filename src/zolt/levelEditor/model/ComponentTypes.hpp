#pragma once

#include "brax/struct/List.hpp"

namespace zolt {

/// The kinds of component that a level string names.
struct ComponentTypes {
    /// The kinds that the editor's eraser visits, in its order. Empty until `init`.
    static inline brax::List<std::string> eraseable;

    static inline const std::string FLOOR_TILE = "floor";
    static inline const std::string FLAME_SWITCH = "flameSwitch";
    static inline const std::string BURNER = "burner";
    static inline const std::string BURNIE_BLOCK = "burnieBlock";
    static inline const std::string DISPENSER = "dispenser";
    static inline const std::string OUTER_WALL = "outer";
    static inline const std::string CUBE_REG = "cube";
    static inline const std::string CUBE_FLAM = "cubeFlam";
    /// Every liquid cell, whatever its pH.
    static inline const std::string PUDDLE = "neutral";
    static inline const std::string INNER_WALL = "inner";
    static inline const std::string AVATAR = "avatar";
    /// The lift.
    static inline const std::string PORTAL = "portal";

    static void init();
    static bool isKnown(std::string_view type);
};

} // namespace zolt
