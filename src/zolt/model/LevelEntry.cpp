#include "zolt/model/LevelEntry.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <unordered_set>

#include "platform/data/Strings.hpp"
#include "zolt/levelEditor/model/ComponentTypes.hpp"
#include "zolt/utils/DirectionUtils.hpp"
#include "zolt/utils/GridUtils.hpp"

namespace zolt {

namespace {

/// Far beyond any number of a real level, and small enough to calculate with.
constexpr long long NUMBER_LIMIT = 1'000'000'000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Digits after an optional "-", and perhaps a fraction, which does not count: "-12", "210", "21.9".
std::optional<long long> wholePartOf(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    const std::string_view whole = text.substr(0, text.find('.'));
    const std::string_view fraction = text.substr(std::min(whole.size() + 1, text.size()));
    if (whole.empty() || whole.size() > 9 || !std::ranges::all_of(whole, isDigit)) return std::nullopt;
    if (whole.size() < text.size() && (fraction.empty() || !std::ranges::all_of(fraction, isDigit)))
        return std::nullopt;
    const long long value = std::atoll(std::string(whole).c_str());
    return negative ? -value : value;
}

bool isWholeNumber(std::string_view text) {
    return text.find('.') == text.npos && wholePartOf(text).has_value();
}

} // namespace

// Short enough for the room's objective line.
std::string LevelReading::notice() const {
    const std::size_t unread = unreadable.size();
    const auto entries = [](std::size_t count) { return count == 1 ? "entry" : "entries"; };
    if (unread > 0 && repeated > 0)
        return fmt::format("The level was loaded without {} unreadable and {} repeated entries.", unread,
                           repeated);
    if (unread > 0)
        return fmt::format("The level was loaded without {} {} that could not be read.", unread,
                           entries(unread));
    if (repeated > 0) {
        const auto count = static_cast<std::size_t>(repeated);
        return fmt::format("The level was loaded without {} repeated {}.", count, entries(count));
    }
    return "";
}

LevelReading LevelEntry::readAll(std::string_view levelString, const Check& check) {
    LevelReading reading;
    std::unordered_set<std::string> places;
    // A copy of an entry already read fares no better, and is passed over without reading it again.
    std::unordered_set<std::string_view> texts;
    const auto pieces = platform::split(platform::trimmed(levelString), {&ENTRY_SEPARATOR, 1});
    for (const std::string& piece : pieces) {
        const std::string_view text = platform::trimmed(piece);
        if (!text.empty() && !texts.insert(text).second) {
            ++reading.repeated;
            continue;
        }
        LevelEntry entry(text);
        std::string reason;
        if (!ComponentTypes::isKnown(entry.type()))
            reason = "its type is none of the known ones";
        else if (!entry.standsOnItsCell())
            reason = "it does not stand on a cell of the grid";
        else if (check)
            reason = check(entry);

        if (!reason.empty())
            reading.unreadable.emplace_back(entry.text(), std::move(reason));
        else if (!places.insert(entry.place()).second)
            ++reading.repeated;
        else
            reading.entries.push_back(std::move(entry));
    }
    return reading;
}

LevelEntry::LevelEntry(std::string_view text)
    : mText(text), mFields(platform::split(text, {&FIELD_SEPARATOR, 1})) {}

bool LevelEntry::isWall() const {
    return type() == ComponentTypes::OUTER_WALL || type() == ComponentTypes::INNER_WALL;
}

bool LevelEntry::standsOnItsCell() const {
    if (!isWholeNumber(field(1)) || !isWholeNumber(field(2)) || !GridUtils::isOnGrid(gridX(), gridY()))
        return false;
    const bool outer = type() == ComponentTypes::OUTER_WALL;
    const int farX = outer && side() == DirectionUtils::RIGHT ? CELL_SIZE : 0;
    const int farY = outer && side() == DirectionUtils::DOWN ? CELL_SIZE : 0;
    return wholePartOf(field(5)) == gridX() * CELL_SIZE + farX &&
           wholePartOf(field(6)) == gridY() * CELL_SIZE + farY;
}

std::string LevelEntry::place() const {
    const std::string kind = type() == ComponentTypes::CUBE_FLAM ? ComponentTypes::CUBE_REG : type();
    return fmt::format("{}_{}_{}{}{}", gridX(), gridY(), kind, isWall() ? "_" : "", isWall() ? side() : "");
}

int LevelEntry::number(std::size_t index) const {
    const long long value = std::strtoll(field(index).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp(value, -NUMBER_LIMIT, NUMBER_LIMIT));
}

} // namespace zolt
