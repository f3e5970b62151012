#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zolt {

struct LevelReading;

/// One component of a level string, as in "Switch_3_4_5_flameSwitch_210_280_2". The room and the editor both
/// read levels through it.
///
/// A missing field is an empty text, and a number that is missing or malformed is 0.
class LevelEntry {
public:
    static constexpr char ENTRY_SEPARATOR = ';';
    static constexpr char FIELD_SEPARATOR = '_';

    /// The width and height of a cell, in units.
    static constexpr int CELL_SIZE = 70;

    /// Reads the entries of a level string, as the room and the editor alike take them. Blanks and line
    /// breaks around an entry do not count, and an empty entry is passed over. An entry is read when its type
    /// is known, it stands on its cell (`standsOnItsCell`), it has the fields of its type with numbers where
    /// they belong, and its art is that of its type; an entry but a wall needs a floor on its cell too. Of
    /// the entries that hold the same place (`place`), the first is kept.
    static LevelReading readAll(std::string_view levelString);

    explicit LevelEntry(std::string_view text);

    const std::string& text() const { return mText; }
    std::size_t fieldCount() const { return mFields.size(); }
    std::string field(std::size_t index) const { return index < fieldCount() ? mFields[index] : ""; }
    int number(std::size_t index) const;

    /// The name of a symbol of the shared art.
    std::string art() const { return field(0); }
    int gridX() const { return number(1); }
    int gridY() const { return number(2); }
    /// The editor's layer.
    int layer() const { return number(3); }
    /// One of the `ComponentTypes`.
    std::string type() const { return field(4); }
    bool isWall() const;
    /// Whether fields 1 and 2 are whole numbers that name a cell of the grid, and fields 5 and 6 numbers
    /// that put the art on that cell: its corner, or the far edge for an outer wall on the right or below.
    bool standsOnItsCell() const;
    /// What a cell holds once: one floor, one cube of either kind, one of each other type, and one wall
    /// of each type on each side. A level has one start.
    std::string place() const;
    int x() const { return number(5); }
    int y() const { return number(6); }
    /// The side of its cell on which a wall stands.
    std::string side() const { return field(7); }
    /// A colour index, a number of cubes or a pH, by type.
    int extra() const { return number(7); }
    std::string puddleID() const { return field(8); }

private:
    std::string mText;
    std::vector<std::string> mFields;
};

/// What a reader made of a level string.
struct LevelReading {
    /// Those that it keeps, in their order.
    std::vector<LevelEntry> entries;
    /// Those that it could not read, with the reason for each.
    std::vector<std::pair<std::string, std::string>> unreadable;
    /// Those that it left out because an earlier one took their place.
    int repeated = 0;
    /// Those that it left out because their cell has no floor.
    std::vector<std::string> withoutFloor;

    /// What a player is told of the entries that were left out; empty when none were.
    std::string notice() const;
};

} // namespace zolt
