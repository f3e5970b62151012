/*
 * Sorts the text of a level into entries to keep and entries to leave out. `readAll` makes two
 * passes: the first parses each distinct text, notes its fault and gathers the floors; the second
 * judges the entries in their written order. `faultOf` looks at an entry by itself, while `place`
 * tells whether it clashes with an earlier one. The accessors turn malformed numbers into 0, so
 * the checks that must tell "0" from nonsense go through `wholePartOf`. `notice` sums up the
 * result for the player.
 */
#include "zolt/model/LevelEntry.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "platform/data/Strings.hpp"
#include "zolt/levelEditor/model/ComponentExports.hpp"
#include "zolt/levelEditor/model/ComponentTypes.hpp"
#include "zolt/levelEditor/model/Layers.hpp"
#include "zolt/model/Swatches.hpp"
#include "zolt/utils/DirectionUtils.hpp"
#include "zolt/utils/GridUtils.hpp"
#include "zolt/utils/RoomArt.hpp"

namespace zolt {

namespace {

/// Far beyond any number of a real level, and small enough to calculate with.
constexpr long long NUMBER_LIMIT = 1'000'000'000;

// Compares with ASCII digits directly, since `std::isdigit` must not be given a negative `char`,
// which a byte of UTF-8 text may be.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Digits after an optional "-", and perhaps a fraction, which does not count: "-12", "210", "21.9".
std::optional<long long> wholePartOf(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    const std::string_view whole = text.substr(0, text.find('.'));
    // Without a point, `whole` is the entire text and one past it would make `substr` throw, hence
    // the `min`.
    const std::string_view fraction = text.substr(std::min(whole.size() + 1, text.size()));
    // Nine digits at most stay below `NUMBER_LIMIT`, so `number` reads the same value without
    // clamping it.
    if (whole.empty() || whole.size() > 9 || !std::ranges::all_of(whole, isDigit)) return std::nullopt;
    // A whole part shorter than the text means that there was a point. "21." fails for its empty
    // fraction, "21.9.1" for the second point.
    if (whole.size() < text.size() && (fraction.empty() || !std::ranges::all_of(fraction, isDigit)))
        return std::nullopt;
    const long long value = std::atoll(std::string(whole).c_str());
    return negative ? -value : value;
}

bool isWholeNumber(std::string_view text) {
    return text.find('.') == text.npos && wholePartOf(text).has_value();
}

/// Without blanks and line breaks, nor the no-break spaces and byte order mark that a word processor leaves.
std::string_view withoutBlanks(std::string_view text) {
    constexpr std::string_view OTHER_BLANKS[] = {"\u00a0", "\ufeff"};
    // Goes on until a pass removes nothing, because blanks of different sorts may alternate, such
    // as a space, a no-break space and a space again. The start value only lets the first pass
    // run.
    for (std::size_t before = text.size() + 1; text.size() < before;) {
        before = text.size();
        text = platform::trimmed(text);
        for (const std::string_view blank : OTHER_BLANKS) {
            if (text.starts_with(blank)) text.remove_prefix(blank.size());
            if (text.ends_with(blank)) text.remove_suffix(blank.size());
        }
    }
    return text;
}

bool hasColor(const std::string& type) {
    return type == ComponentTypes::FLAME_SWITCH || type == ComponentTypes::BURNER;
}

// The fields that a type needs, counted from the art: 7 reach to the position, 8 add the side,
// colour or count, and 9 add the puddle's id after the pH. More fields than that do no harm.
std::size_t fieldsOf(const LevelEntry& entry) {
    const std::string type = entry.type();
    if (type == ComponentTypes::PUDDLE) return 9;
    return entry.isWall() || hasColor(type) || type == ComponentTypes::DISPENSER ? 8 : 7;
}

/// Why neither reader takes the entry; empty when both do. The room could make do with less, but the editor
/// shows every field, and the two must agree.
std::string faultOf(const LevelEntry& entry) {
    const std::string type = entry.type();
    if (!ComponentTypes::isKnown(type)) return "its type is none of the known ones";
    if (!entry.standsOnItsCell()) return "it does not stand on a cell of the grid";
    if (entry.fieldCount() < fieldsOf(entry)) return "it has too few fields";
    if (entry.layer() < 0 || entry.layer() >= Layers::COUNT) return "it has no such layer";
    // Digits of another script would count as 0.
    const bool isNumber = wholePartOf(entry.field(7)).has_value();
    if (hasColor(type) &&
        (!isNumber || entry.extra() < Swatches::NO_COLOR || entry.extra() >= std::ssize(Swatches::COLORS)))
        return "it has no such colour";
    if (type == ComponentTypes::DISPENSER && (!isNumber || entry.extra() < 0))
        return "it holds no such count";
    if (type == ComponentTypes::PUDDLE && !isNumber) return "its pH is not a number";

    const std::string art = entry.art();
    // Walls of both types, outer ones too, must name one of the two inner wall symbols. They are
    // settled here and skip the lookup in the shared art.
    if (entry.isWall())
        return art == ComponentExports::INNER_V_WALL || art == ComponentExports::INNER_H_WALL
                   ? ""
                   : "there is no such wall";
    if (type == ComponentTypes::PUDDLE && !art.starts_with("Liquid")) return "there is no such liquid";
    return RoomArt::hasShared(art) ? "" : "there is no such art";
}

/// Everything but a wall stands on the floor of its cell.
bool needsFloor(const LevelEntry& entry) {
    return !entry.isWall() && entry.type() != ComponentTypes::FLOOR_TILE;
}

} // namespace

// Short enough for the room's objective line.
std::string LevelReading::notice() const {
    const auto entries = [](std::size_t count) { return count == 1 ? "entry" : "entries"; };
    const std::size_t unread = unreadable.size();
    const auto repeats = static_cast<std::size_t>(repeated);
    const std::size_t floorless = withoutFloor.size();
    std::string left;
    // Both counts are above zero, so there are at least two entries and the plural is right.
    if (unread > 0 && repeats > 0)
        left = fmt::format("{} unreadable and {} repeated entries", unread, repeats);
    else if (unread > 0)
        left = fmt::format("{} {} that could not be read", unread, entries(unread));
    else if (repeats > 0)
        left = fmt::format("{} repeated {}", repeats, entries(repeats));
    // One unreadable entry and two without a floor give "1 entry that could not be read and 2
    // standing on no floor".
    if (floorless > 0 && left.empty())
        left = fmt::format("{} {} standing on no floor", floorless, entries(floorless));
    else if (floorless > 0)
        left +=
            fmt::format("{} and {} standing on no floor", unread > 0 && repeats > 0 ? "," : "", floorless);
    return left.empty() ? "" : "The level was loaded without " + left + ".";
}

LevelReading LevelEntry::readAll(std::string_view levelString) {
    enum class Verdict { KEPT, UNREADABLE, WITHOUT_FLOOR };
    struct Reading {
        LevelEntry entry;
        std::string fault;
        std::optional<Verdict> verdict;
    };
    // Each text is read once: a copy fares as the first did.
    std::vector<Reading> readings;
    std::unordered_map<std::string_view, std::size_t> byText;
    std::vector<std::size_t> order;
    std::set<std::pair<int, int>> floors;
    // The keys of `byText` are views into these pieces, so the pieces must stay unchanged while
    // the map is in use.
    const auto pieces = platform::split(levelString, {&ENTRY_SEPARATOR, 1});
    for (const std::string& piece : pieces) {
        const std::string_view text = withoutBlanks(piece);
        if (text.empty()) continue;
        // A new text gets the index that its reading will have once it is pushed below. For the
        // texts A, B, A, `order` becomes 0, 1, 0.
        const auto [found, isNew] = byText.try_emplace(text, readings.size());
        order.push_back(found->second);
        if (!isNew) continue;
        LevelEntry entry(text);
        std::string fault = faultOf(entry);
        if (fault.empty() && entry.type() == ComponentTypes::FLOOR_TILE)
            floors.emplace(entry.gridX(), entry.gridY());
        readings.push_back({std::move(entry), std::move(fault), std::nullopt});
    }

    LevelReading reading;
    std::unordered_set<std::string> places;
    for (const std::size_t index : order) {
        Reading& each = readings[index];
        const bool isCopy = each.verdict.has_value();
        if (!isCopy) {
            // A floor may be written after the things that stand on it, so this can be asked only
            // when the first pass has seen the whole level.
            const bool hasFloor = floors.contains({each.entry.gridX(), each.entry.gridY()});
            // The fault comes first, because the cell of a faulty entry may be a malformed number
            // read as 0.
            each.verdict = !each.fault.empty()                   ? Verdict::UNREADABLE
                           : needsFloor(each.entry) && !hasFloor ? Verdict::WITHOUT_FLOOR
                                                                 : Verdict::KEPT;
        }
        // Copies of an unreadable or floorless entry are listed again, each time they occur.
        // Neither sort claims its place, so a good entry for that place further on is still kept.
        if (each.verdict == Verdict::UNREADABLE)
            reading.unreadable.emplace_back(each.entry.text(), each.fault);
        else if (each.verdict == Verdict::WITHOUT_FLOOR)
            reading.withoutFloor.push_back(each.entry.text());
        else if (!isCopy && places.insert(each.entry.place()).second)
            reading.entries.push_back(each.entry);
        else
            ++reading.repeated;
    }
    return reading;
}

LevelEntry::LevelEntry(std::string_view text)
    : mText(text), mFields(platform::split(text, {&FIELD_SEPARATOR, 1})) {}

bool LevelEntry::isWall() const {
    return type() == ComponentTypes::OUTER_WALL || type() == ComponentTypes::INNER_WALL;
}

bool LevelEntry::standsOnItsCell() const {
    // The texts are tested before `gridX` and `gridY` are used, or a malformed column would pass
    // as column 0.
    if (!isWholeNumber(field(1)) || !isWholeNumber(field(2)) || !GridUtils::isOnGrid(gridX(), gridY()))
        return false;
    const bool outer = type() == ComponentTypes::OUTER_WALL;
    const int farX = outer && side() == DirectionUtils::RIGHT ? CELL_SIZE : 0;
    const int farY = outer && side() == DirectionUtils::DOWN ? CELL_SIZE : 0;
    // Cell 3, 4 needs 210 and 280; an outer wall on its right needs 280 and 280. A fraction is
    // ignored, so "210.5" fits as well, and a malformed number equals nothing and fails.
    return wholePartOf(field(5)) == gridX() * CELL_SIZE + farX &&
           wholePartOf(field(6)) == gridY() * CELL_SIZE + farY;
}

std::string LevelEntry::place() const {
    // No cell in the avatar's key, so a second start anywhere in the level counts as repeated.
    if (type() == ComponentTypes::AVATAR) return type();
    // Both kinds of cube at cell 3, 4 give "3_4_cube", so the later one counts as repeated.
    const std::string kind = type() == ComponentTypes::CUBE_FLAM ? ComponentTypes::CUBE_REG : type();
    return fmt::format("{}_{}_{}{}{}", gridX(), gridY(), kind, isWall() ? "_" : "", isWall() ? side() : "");
}

int LevelEntry::number(std::size_t index) const {
    // Reading stops at the first character that does not belong, so "21.9" gives 21, and a missing
    // field gives 0. The clamp comes before the cast, which keeps a huge number within `int`.
    const long long value = std::strtoll(field(index).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp(value, -NUMBER_LIMIT, NUMBER_LIMIT));
}

} // namespace zolt
