#pragma once

#include "brax/struct/List.hpp"
#include "zolt/Base.hpp"
#include "zolt/utils/PHUtils.hpp"

namespace zolt {

class TileCtrl;

/// Liquid cells that share one number and one pH. The room and the editor each have their kind of cell.
template <class Cell>
class PuddleOf : public Object {
public:
    std::string substanceType;
    /// Its number, as decimal text.
    std::string id;
    int phLevel = 0;
    brax::List<Cell*> tiles;

    void setPHLevel(int ph) { phLevel = ph; }
    /// Derives the kind from the pH.
    void setSubstanceType() { substanceType = PHUtils::getSubstanceStringByPH(phLevel); }
};

/// A puddle of the room.
class Puddle : public PuddleOf<TileCtrl> {
public:
    Puddle() = default;
    Puddle(int ph, brax::List<TileCtrl*> cells) {
        tiles = std::move(cells);
        setPHLevel(ph);
        setSubstanceType();
    }
};

} // namespace zolt
