/*
 * Turns the tiles of a gameplay screen into one line of text, which tools print or compare. The
 * tiles are sorted once, then each entry of GROUPS goes through them all and collects the cells
 * that it holds.
 */
#include "driver/Board.hpp"

#include <fmt/format.h>

#include "platform/data/Strings.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"

namespace tools {

using zolt::LiquidType;
using zolt::TileCtrl;

namespace {

struct Group {
    const char* name;
    bool (*holds)(const TileCtrl&);
};

// The order here is the order of the output, and callers compare whole lines, so a change of order
// or name changes their results. The tests are separate, so one tile can appear in several groups,
// except that "cube" leaves flammable cubes to "cubeFlam".
constexpr Group GROUPS[] = {
    {"avatar", [](const TileCtrl& tile) { return tile.hasAvatar; }},
    {"cube", [](const TileCtrl& tile) { return tile.hasCube && !tile.flammableCube(); }},
    {"cubeFlam", [](const TileCtrl& tile) { return tile.flammableCube() != nullptr; }},
    {"wood", [](const TileCtrl& tile) { return tile.hasBurnie; }},
    {"acidic", [](const TileCtrl& tile) { return tile.data.substanceType == LiquidType::ACID; }},
    {"neutral", [](const TileCtrl& tile) { return tile.data.substanceType == LiquidType::NEUTRAL; }},
    {"basic", [](const TileCtrl& tile) { return tile.data.substanceType == LiquidType::BASE; }},
    {"gas", [](const TileCtrl& tile) { return tile.hasFlammableGas; }},
    {"lit", [](const TileCtrl& tile) { return tile.hasLitBurner(); }},
};

int readingOrder(const TileCtrl& tile) {
    // With 11 columns, 9,3 gives 42 and 0,4 gives 44, so a row ends before the next begins.
    return tile.data.gridY * zolt::GridUtils::TOTAL_COLS + tile.data.gridX;
}

} // namespace

std::string describeBoard(const zolt::GameplayScreen& screen) {
    auto tiles = screen.allTileCtrls().clone();
    // Sorting works in place, hence the clone: the screen's own list keeps its order.
    tiles.sort([](const auto& a, const auto& b) { return readingOrder(*a) - readingOrder(*b); });

    std::vector<std::string> parts;
    for (const Group& group : GROUPS) {
        std::string cells;
        for (const auto& tile : tiles)
            if (group.holds(*tile)) cells += fmt::format(" {},{}", tile->data.gridX, tile->data.gridY);
        // Each cell brings its own leading space, so a group reads "lit 0,6" and a whole board
        // "avatar 0,0 lit 0,6".
        if (!cells.empty()) parts.push_back(group.name + cells);
    }
    return platform::join(parts, " ");
}

} // namespace tools
