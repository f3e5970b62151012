#pragma once

#include <string>

namespace brax {

/// Where a screen stands between being added and being hidden or removed.
enum class ScreenState { INIT, TRANSITION_ON, ACTIVE, TRANSITION_OFF, HIDDEN };

inline std::string toString(ScreenState state) {
    constexpr const char* NAMES[] = {"INIT", "TRANSITION_ON", "ACTIVE", "TRANSITION_OFF", "HIDDEN"};
    return std::string("ScreenState.") + NAMES[static_cast<int>(state)];
}

} // namespace brax
