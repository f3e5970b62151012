/*
 * Composes entries in the field order that `LevelEntry` reads: art, column, row, layer, type, x,
 * y, then the extras from field 7 on. A new entry goes through `compose`, which takes the column
 * and row from the cell. A changed one is split, altered in one field and joined again by
 * `withField`, which leaves the text it was given as it was.
 */
#include "zolt/levelEditor/model/EntryWriter.hpp"

#include "platform/data/Numbers.hpp"
#include "platform/data/Strings.hpp"
#include "zolt/levelEditor/controls/BaseGridTile.hpp"
#include "zolt/levelEditor/controls/WallArtCtrl.hpp"

namespace zolt {

namespace {

constexpr std::string_view SEPARATOR(&LevelEntry::FIELD_SEPARATOR, 1);
constexpr std::size_t EXTRA_FIELD = 7;
constexpr std::size_t PUDDLE_FIELD = 8;

LevelEntry compose(const BaseGridTile& cell, const std::string& art, int layer, const std::string& type,
                   platform::Point position, const std::vector<std::string>& extras) {
    std::vector fields{art,
                       std::to_string(cell.gridX),
                       std::to_string(cell.gridY),
                       std::to_string(layer),
                       type,
                       platform::numberToString(position.x),
                       platform::numberToString(position.y)};
    fields.insert(fields.end(), extras.begin(), extras.end());
    return LevelEntry(platform::join(fields, SEPARATOR));
}

// The field must be there already: `at` throws `std::out_of_range` on an entry that is too short,
// so `withPuddleID` needs one with nine fields.
LevelEntry withField(std::string_view entry, std::size_t index, const std::string& value) {
    auto fields = platform::split(entry, SEPARATOR);
    fields.at(index) = value;
    return LevelEntry(platform::join(fields, SEPARATOR));
}

} // namespace

LevelEntry EntryWriter::onCell(const BaseGridTile& cell, const std::string& art, int layer,
                               const std::string& type, const std::vector<std::string>& extras) {
    return compose(cell, art, layer, type, cell.position(), extras);
}

LevelEntry EntryWriter::wall(const BaseGridTile& cell, const std::string& side, platform::Point position,
                             int layer, const std::string& type) {
    // The side serves twice: it picks the art, and it becomes field 7, where `LevelEntry::side`
    // finds it.
    return compose(cell, WallArtCtrl::symbolFor(side), layer, type, position, {side});
}

LevelEntry EntryWriter::withExtra(std::string_view entry, int value) {
    return withField(entry, EXTRA_FIELD, std::to_string(value));
}

LevelEntry EntryWriter::withPuddleID(std::string_view entry, const std::string& id) {
    return withField(entry, PUDDLE_FIELD, id);
}

} // namespace zolt
