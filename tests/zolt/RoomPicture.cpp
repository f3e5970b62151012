/*
 * Turns the picture of a room into the text of a level. The constructor of Writer cuts the picture
 * into rows and words and files each word under its column and row. levelString then walks these
 * cells and appends entries for the floor, the outer walls and the signs of a cell, and joins them
 * with ";". Liquids are also recorded in mLiquids, so that a later cell can take over the id of a
 * neighbour.
 */
#include "zolt/RoomPicture.hpp"

#include <fmt/format.h>

#include <map>
#include <sstream>

#include "platform/data/Strings.hpp"

namespace tests {

namespace {

using Cell = std::pair<int, int>;

class Writer {
public:
    explicit Writer(std::string_view picture) {
        int y = 0;
        for (const std::string& row : platform::split(picture, "/")) {
            std::istringstream words(row);
            int x = 0;
            // Cells are counted by words and not by characters, so extra blanks change nothing: in
            // "A  c / w" the cube is at 1,0 and the block at 0,1.
            for (std::string signs; words >> signs;) mCells[{x++, y}] = signs;
            ++y;
        }
    }

    std::string levelString() {
        for (const auto& [cell, signs] : mCells) {
            if (signs == "-" || signs == "~") continue;
            add(cell, "TileFloor", "floor");
            addOuterWalls(cell);
            // The number is read from right behind the sign. After the last sign that is the
            // string's closing null, for which atoi gives 0. The digits pass through addSign too,
            // but match no case: "D2" adds one entry.
            for (std::size_t i = 0; i < signs.size(); ++i) addSign(cell, signs[i], std::atoi(&signs[i + 1]));
        }
        return platform::join(mEntries, ";");
    }

private:
    // The shift counts in cells and moves only the position in pixels, while the entry keeps the
    // coordinates of its own cell. The right wall of cell 2,1 becomes
    // "TileWallVertical_2_1_0_outer_210_70_right".
    void add(Cell cell, std::string_view art, std::string_view type, const std::string& extra = {},
             Cell shift = {}) {
        const auto [x, y] = cell;
        mEntries.push_back(fmt::format("{}_{}_{}_0_{}_{}_{}{}{}", art, x, y, type, 70 * (x + shift.first),
                                       70 * (y + shift.second), extra.empty() ? "" : "_", extra));
    }

    void addOuterWalls(Cell cell) {
        const std::map<std::string, Cell> sides{
            {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, -1}}, {"down", {0, 1}}};
        for (const auto& [side, step] : sides) {
            const auto next = mCells.find({cell.first + step.first, cell.second + step.second});
            // A side gets a wall if the picture ends there or has "-" there. A "~" is found in the
            // map and differs from "-", so it gets none.
            if (next != mCells.end() && next->second != "-") continue;
            add(cell, step.first ? "TileWallVertical" : "TileWallHorizontal", "outer", side,
                {step.first > 0, step.second > 0});
        }
    }

    void addLiquid(Cell cell, int ph) {
        // The map is walked column by column from the top, so the cells to the left and above are
        // already recorded. If both match, the one above wins. Joined cells count in the size as
        // well, so ids can skip: "a a n" gives 1, 1 and 3.
        int id = static_cast<int>(mLiquids.size()) + 1;
        for (const Cell& next : {Cell{cell.first - 1, cell.second}, Cell{cell.first, cell.second - 1}})
            if (mLiquids.contains(next) && mLiquids[next].ph == ph) id = mLiquids[next].id;
        mLiquids[cell] = {ph, id};
        add(cell, "Liquid", "neutral", fmt::format("{}_{}", ph, id));
    }

    void addSign(Cell cell, char sign, int number) {
        switch (sign) {
            case 'A':
                return add(cell, "CharacterProtag", "avatar");
            case 'L':
                return add(cell, "TileLift", "portal");
            case 'c':
                return add(cell, "TheCube", "cube");
            case 'f':
                return add(cell, "TheCube", "cubeFlam");
            case 'w':
                return add(cell, "Burnie", "burnieBlock");
            case 'D':
                return add(cell, "CubeDispenserArt", "dispenser", std::to_string(number));
            case 'S':
                return add(cell, "Switch", "flameSwitch", std::to_string(number));
            case 'B':
                return add(cell, "PilotFlame", "burner", std::to_string(number));
            case '*':
                return add(cell, "PilotFlame", "burner", "-1");
            case '|':
                return add(cell, "TileWallVertical", "inner", "left");
            case '^':
                return add(cell, "TileWallHorizontal", "inner", "up");
            case 'a':
                return addLiquid(cell, 0);
            case 'n':
                return addLiquid(cell, 7);
            case 'b':
                return addLiquid(cell, 14);
            case 'p':
                return addLiquid(cell, number);
        }
    }

    struct Liquid {
        int ph;
        int id;
    };

    std::map<Cell, std::string> mCells;
    std::map<Cell, Liquid> mLiquids;
    std::vector<std::string> mEntries;
};

} // namespace

std::string levelFrom(std::string_view picture) {
    return Writer(picture).levelString();
}

} // namespace tests
