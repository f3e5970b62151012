#pragma once

#include <string>
#include <vector>

namespace zolt {

/// One component of a level string, as in "Switch_3_4_5_flameSwitch_210_280_2". The room and the editor both
/// read levels through it.
///
/// A missing field is an empty text, and a number that is missing or malformed is 0.
class LevelEntry {
public:
    static constexpr char ENTRY_SEPARATOR = ';';
    static constexpr char FIELD_SEPARATOR = '_';

    /// The entries of a level string in their order, without those of an unknown type.
    static std::vector<LevelEntry> parseAll(std::string_view levelString);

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

} // namespace zolt
