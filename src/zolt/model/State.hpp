#pragma once

#include <string>

namespace zolt {

/// The phases of a cube.
struct State {
    static inline const std::string SOLID = "solid";
    static inline const std::string LIQUID = "liquid";
    static inline const std::string GAS = "gas";
};

} // namespace zolt
