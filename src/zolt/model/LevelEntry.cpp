#include "zolt/model/LevelEntry.hpp"

#include <algorithm>
#include <cstdlib>

#include "platform/data/Strings.hpp"
#include "zolt/levelEditor/model/ComponentTypes.hpp"

namespace zolt {

namespace {

/// Far beyond any number of a real level, and small enough to calculate with.
constexpr long long NUMBER_LIMIT = 1'000'000'000;

} // namespace

std::vector<LevelEntry> LevelEntry::parseAll(std::string_view levelString) {
    std::vector<LevelEntry> entries;
    for (const std::string& text : platform::split(levelString, {&ENTRY_SEPARATOR, 1})) {
        LevelEntry entry(text);
        if (ComponentTypes::isKnown(entry.type())) entries.push_back(std::move(entry));
    }
    return entries;
}

LevelEntry::LevelEntry(std::string_view text)
    : mText(text), mFields(platform::split(text, {&FIELD_SEPARATOR, 1})) {}

bool LevelEntry::isWall() const {
    return type() == ComponentTypes::OUTER_WALL || type() == ComponentTypes::INNER_WALL;
}

int LevelEntry::number(std::size_t index) const {
    const long long value = std::strtoll(field(index).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp(value, -NUMBER_LIMIT, NUMBER_LIMIT));
}

} // namespace zolt
