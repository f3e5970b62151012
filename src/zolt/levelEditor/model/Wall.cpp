/*
 * Turns a one-letter code into the name of a wall piece by its place in a table.
 */
#include "zolt/levelEditor/model/Wall.hpp"

#include <array>

namespace zolt {

std::string Wall::getWallType(std::string_view letter) {
    static const std::array PIECES{NONE,       LEFT,        TOP,         RIGHT,        BOTTOM,
                                   TOP_LEFT,   TOP_RIGHT,   BOTTOM_LEFT, BOTTOM_RIGHT, INNER_BOTTOM,
                                   INNER_LEFT, INNER_RIGHT, INNER_TOP};
    if (letter.size() != 1) return "";
    // "c" gives 2, the top piece. A character before "a" wraps round to a huge index, so one
    // comparison rejects both ends.
    const auto index = static_cast<std::size_t>(letter[0] - 'a');
    return index < PIECES.size() ? PIECES[index] : "";
}

} // namespace zolt
