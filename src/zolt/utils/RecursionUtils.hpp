#pragma once

#include "zolt/Base.hpp"

namespace zolt {

class TileCtrl;

/// Searches for paths along the open neighbours of the tiles. The start of a path may hold anything.
class RecursionUtils : public Object {
public:
    /// The new object becomes the instance.
    RecursionUtils() { sInstance = this; }
    ~RecursionUtils() override;

    static RecursionUtils* instance() { return sInstance; }

    // The searches leave their marks on the tiles; each needs the matching reset before it.
    static bool pathExists(TileCtrl& from, const TileCtrl& to) { return search(from, to, false); }
    static void resetAll();
    /// Only through the eight cells around `to`.
    static bool pathExistsWithinRange(TileCtrl& from, const TileCtrl& to) { return search(from, to, true); }
    static void resetTiles(TileCtrl& centre);

    // The same searches, each after its reset.
    static bool reaches(TileCtrl& from, const TileCtrl& to);
    static bool reachesWithinRange(TileCtrl& from, TileCtrl& to);

private:
    static bool search(TileCtrl& from, const TileCtrl& to, bool withinRange);

    static inline RecursionUtils* sInstance = nullptr;
};

} // namespace zolt
