#pragma once

#include <string>

namespace zolt {

/// Nothing leaves the cell through that side.
struct WallBlockageObj {
    int gridX = 0;
    int gridY = 0;
    std::string dir;

    friend bool operator==(const WallBlockageObj&, const WallBlockageObj&) = default;
};

} // namespace zolt
