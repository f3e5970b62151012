#pragma once

#include <string>

namespace zolt {

/// The eight directions of the grid. "Up" is towards row 0.
struct DirectionUtils {
    static inline const std::string LEFT = "left";
    static inline const std::string RIGHT = "right";
    static inline const std::string UP = "up";
    static inline const std::string DOWN = "down";
    static inline const std::string UPPER_LEFT = "upperLeft";
    static inline const std::string UPPER_RIGHT = "upperRight";
    static inline const std::string LOWER_LEFT = "lowerLeft";
    static inline const std::string LOWER_RIGHT = "lowerRight";

    /// Empty unless it is one of the four main directions.
    static std::string opposite(std::string_view dir) {
        if (dir == LEFT) return RIGHT;
        if (dir == RIGHT) return LEFT;
        if (dir == UP) return DOWN;
        return dir == DOWN ? UP : "";
    }
};

} // namespace zolt
