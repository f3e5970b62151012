#pragma once

#include "zolt/levelEditor/model/ComponentTypes.hpp"

namespace zolt {

/// The editor's display layers, from the bottom up. Every entry of a level string names one.
struct Layers {
    static constexpr int FLOOR = 0;
    static constexpr int LIQUID = 1;
    static constexpr int SHADOW = 2;
    static constexpr int LIGHTING = 3;
    static constexpr int AVATAR = 4;
    static constexpr int OBJECT = 5;
    static constexpr int INNER_WALL = 6;
    static constexpr int OUTER_WALL = 7;
    static constexpr int COUNT = 8;

    /// Knows regular cubes, liquid and outer walls; any other type gives `FLOOR`.
    static int getLayerIdxFor(std::string_view type) {
        if (type == ComponentTypes::CUBE_REG) return OBJECT;
        if (type == ComponentTypes::PUDDLE) return LIQUID;
        return type == ComponentTypes::OUTER_WALL ? OUTER_WALL : FLOOR;
    }
};

} // namespace zolt
