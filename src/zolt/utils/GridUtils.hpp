#pragma once

#include <array>

#include "brax/struct/List.hpp"
#include "zolt/Base.hpp"

namespace zolt {

class CubeCtrl;
class Puddle;
class TileCtrl;

using TileList = brax::List<Ref<TileCtrl>>;
using CubeList = brax::List<Ref<CubeCtrl>>;
using PuddleList = brax::List<Ref<Puddle>>;

/// The size of the grid, and lookups over the tiles and puddles of the latest build. Each gives the first
/// match, or null.
class GridUtils final {
public:
    static constexpr int TOTAL_ROWS = 7;
    static constexpr int TOTAL_COLS = 11;

    GridUtils() = delete;

    /// Finds the tiles by their cells from now on, the first of a cell where there are more.
    static void initTiles(const Ref<TileList>& tiles);
    /// Call it when the tiles leave their list, which `initTiles` was given or not.
    static void forgetTiles(const TileList& tiles);
    // The list stays its owner's; later changes to it are seen.
    static void initPuddles(const Ref<PuddleList>& puddles) { sPuddles = puddles; }

    static bool isOnGrid(int x, int y) { return x >= 0 && x < TOTAL_COLS && y >= 0 && y < TOTAL_ROWS; }
    static TileCtrl* getTileByGridIdx(int x, int y);
    static Ref<Puddle> getPuddleByID(std::string_view id);
    /// Whether the cube stands directly above, below, left or right of the tile.
    static bool checkCubeAdjacency(const TileCtrl& tile, const CubeCtrl& cube);

    /// Rebuilds the open neighbours and diagonals of every tile. Whoever changes where a cube or a wooden
    /// block stands calls it.
    static void findAllOpenings();

    /// The first of the cubes or blocks that stands on that cell.
    template <class T>
    static T* findOnCell(const brax::List<Ref<T>>& objects, int x, int y) {
        const auto isThere = [&](const Ref<T>& object) {
            return object->parentTile && object->parentTile->isAt(x, y);
        };
        return objects.single(isThere).get();
    }

private:
    static inline Weak<TileList> sTiles;
    /// Row by row; null where there is no floor.
    static inline std::array<TileCtrl*, TOTAL_COLS * TOTAL_ROWS> sCells{};
    static inline Weak<PuddleList> sPuddles;
};

} // namespace zolt
