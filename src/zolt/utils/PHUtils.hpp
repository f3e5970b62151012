#pragma once

#include "zolt/model/LiquidType.hpp"

namespace zolt {

/// What a pH means in the room.
struct PHUtils {
    static constexpr int STRONGEST_ACID = 0;
    static constexpr int NEUTRAL = 7;
    static constexpr int STRONGEST_BASE = 14;

    static const std::string& getSubstanceStringByPH(int ph) {
        if (ph == NEUTRAL) return LiquidType::NEUTRAL;
        return ph < NEUTRAL ? LiquidType::ACID : LiquidType::BASE;
    }

    /// Whether it hurts to stand in it.
    static bool isHarmful(int ph) { return ph <= 2 || ph >= 12; }
};

} // namespace zolt
