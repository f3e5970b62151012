/*
 * Formats dates, numbers and lists, and edits text by pattern, table, token or path. The functions
 * keep no state and build on each other: getDateTimeString joins the date and time forms,
 * toNumericString relies on isNumber and group, and stripChars goes through both forms of
 * replaceAll. Padding and substitution by position count the characters that charactersOf yields.
 * Replacements that could feed themselves are bounded and end in failEndless.
 */
#include "brax/util/StringUtils.hpp"

#include <fmt/format.h>

#include <array>
#include <limits>

#include "brax/util/UrlUtils.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/data/Strings.hpp"

namespace brax {

using platform::charactersOf;
using platform::join;
using platform::Regex;
using platform::split;

namespace {

constexpr std::array WEEKDAYS{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// Both tables are indexed from 0, so a month of 0 is January; at() throws on an index past the
// end.
constexpr std::array MONTHS{"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};

[[noreturn]] void failEndless(std::string_view operation) {
    throw Error(fmt::format("{} would never end: its replacement creates what it replaces.", operation));
}

// On overflow it gives the largest std::size_t; a wrapped product could come out small and cut a
// replacement short.
std::size_t saturatingProduct(std::size_t a, std::size_t b) {
    std::size_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? std::numeric_limits<std::size_t>::max() : product;
}

} // namespace

std::string StringUtils::getFormattedDate(const Date& date, bool withWeekday) {
    const Date::Fields local = date.local();
    const std::string day = fmt::format("{} {}, {}", MONTHS.at(local.month), local.day, local.year);
    return withWeekday ? fmt::format("{}, {}", WEEKDAYS.at(local.weekday), day) : day;
}

std::string StringUtils::getFormattedTime(const Date& date) {
    const Date::Fields local = date.local();
    return fmt::format("{}:{:02}{}", local.hours > 12 ? local.hours - 12 : local.hours, local.minutes,
                       local.hours < 12 ? "am" : "pm");
}

std::string StringUtils::getDateTimeString(const Date& date, bool withWeekday, bool withTime) {
    return getFormattedDate(date, withWeekday) + (withTime ? " " + getFormattedTime(date) : "");
}

bool StringUtils::isNumber(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    bool seenPoint = false;
    bool seenDigit = false;
    for (const char c : text) {
        if (c == ',') throw Error(", is not supported!");
        // For a point the test is whether one was seen before, and the exchange records it, so
        // "1.5" passes and "1.5.2" fails at the second point.
        if (c == '.' ? std::exchange(seenPoint, true) : c < '0' || c > '9') return false;
        seenDigit = seenDigit || c != '.';
    }
    // Rejects "", "-" and ".", which pass the loop without a digit.
    return seenDigit;
}

std::string StringUtils::toNumericString(double value, int decimals) {
    std::string text = platform::numberToString(value);
    // "Infinity", "NaN" and exponents have no digits to group or cut.
    if (!isNumber(text)) return text;

    std::vector<std::string> parts = split(text, ".");
    parts.resize(2);
    // Cuts without rounding or pads with zeros: for 2 decimals "1234.567" ends as "1,234.56" and
    // "5" as "5.00". A negative count keeps the digits as they are.
    if (decimals >= 0) parts[1].resize(decimals, '0');
    return group(parts[0]) + (parts[1].empty() ? "" : "." + parts[1]);
}

std::string StringUtils::group(std::string_view text) {
    std::string grouped(text);
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    // Works from right to left so that an insertion never shifts a place still to come: "-1234567"
    // becomes "-1234,567", then "-1,234,567". Because first skips the sign, "-123" gets no comma.
    for (std::size_t end = std::min(text.find('.'), text.size()); end > first + 3; end -= 3)
        grouped.insert(end - 3, 1, ',');
    return grouped;
}

std::string StringUtils::zeroPad(std::string_view text, int width) {
    // Signed, because a text longer than width makes it negative; the clamp to 0 then leaves the
    // text unchanged.
    const std::ptrdiff_t missing = width - std::ssize(charactersOf(text));
    return std::string(std::max<std::ptrdiff_t>(missing, 0), '0').append(text);
}

std::string StringUtils::uintToHex(std::uint32_t value) {
    return fmt::format("0x{:08X}", value);
}

bool StringUtils::parseBoolean(std::string_view text) {
    return platform::toLowerCase(text) == "true" || platform::parseNumber(text) > 0;
}

std::string StringUtils::getAorAn(std::string_view word) {
    return !word.empty() && isVowel(charactersOf(word).front()) ? "an" : "a";
}

bool StringUtils::isVowel(std::string_view character) {
    if (charactersOf(character).size() != 1) throw Error("String must be of length 1!");
    return character.find_first_of("aeiouAEIOU") == 0;
}

bool StringUtils::isUpperCase(std::string_view text) {
    // Only a change made by the conversion fails the test, so an empty text counts as both upper
    // and lower case.
    return text == platform::toUpperCase(text);
}

bool StringUtils::isLowerCase(std::string_view text) {
    return text == platform::toLowerCase(text);
}

std::string StringUtils::getConjunctionList(const std::vector<std::string>& items,
                                            std::string_view conjunction) {
    if (items.size() <= 2) return join(items, fmt::format(" {} ", conjunction));
    return fmt::format("{}, {} {}", join({items.begin(), items.end() - 1}, ", "), conjunction, items.back());
}

std::string StringUtils::capitalize(std::string_view text) {
    std::string result;
    for (const std::string& word : split(text, " ")) {
        if (word.empty()) continue;
        const std::string initial = charactersOf(word).front();
        result += platform::toUpperCase(initial) + word.substr(initial.size());
    }
    return result;
}

std::string StringUtils::replaceAll(std::string text, std::string_view pattern,
                                    std::string_view replacement) {
    // A replacement equal to the pattern may pass, since the first round changes nothing and ends
    // the loop.
    if (replacement != pattern && replacement.find(pattern) != replacement.npos) failEndless("replaceAll");
    return replaceAll(std::move(text), Regex(Regex::escape(pattern)), replacement);
}

std::string StringUtils::replaceAll(std::string text, const Regex& pattern, std::string_view replacement) {
    // Whether repeated replacement ends cannot be told in general, so the work is bounded by the text's
    // size: the text may grow to every byte of it replaced once, and take as many rounds as it takes to
    // move each byte of that past each byte of the text, which sorting by swaps needs.
    const std::size_t maxLength = saturatingProduct(text.size() + 1, replacement.size() + 1);
    // For a text of 4 and a replacement of 2, maxLength is 5 * 3 = 15 and maxSteps is 16 * 5 = 80.
    const std::size_t maxSteps = saturatingProduct(maxLength + 1, text.size() + 1);
    for (std::size_t step = 0; step < maxSteps && text.size() <= maxLength; ++step) {
        std::string next = pattern.replaceFirst(text, replacement);
        if (next == text) return text;
        text = std::move(next);
    }
    failEndless("replaceAll");
}

std::string StringUtils::stripChars(std::string text, const std::vector<std::string>& unwanted) {
    // Removal repeats until nothing matches, so taking "ab" out of "aabb" gives "ab" and then "".
    for (const std::string& pattern : unwanted) text = replaceAll(std::move(text), pattern, "");
    return text;
}

std::string StringUtils::fixEol(std::string_view text) {
    return platform::replaceEach(text, "\r\n", "\n");
}

std::string StringUtils::mapChars(std::string_view text, const std::map<std::string, std::string>& table) {
    // The characters still to scan, the next one last, each with the number of replacements that made it.
    std::vector<std::pair<std::string, std::size_t>> pending;
    const auto push = [&](std::string_view characters, std::size_t generation) {
        const auto all = charactersOf(characters);
        for (auto c = all.rbegin(); c != all.rend(); ++c) pending.emplace_back(*c, generation);
    };

    std::string result;
    for (push(text, 0); !pending.empty(); pending.pop_back()) {
        // A copy, since popping and pushing on pending would leave references dangling while
        // generation is still needed.
        const auto [character, generation] = pending.back();
        if (const auto entry = table.find(character); entry != table.end()) {
            // A character made by more replacements than the table has entries must have used some
            // entry twice.
            if (generation > table.size()) failEndless("mapChars");
            pending.pop_back();
            push(entry->second, generation + 1);
            // An empty replacement for the last character leaves nothing pending, and back() needs
            // an element.
            if (pending.empty()) break;
        }
        result += pending.back().first;
    }
    return result;
}

std::string StringUtils::replaceTokens(std::string text, const Value& values, std::string_view opener,
                                       std::string_view closer) {
    // The opener, name and closer go into the pattern unescaped, so special characters in them act
    // as regex syntax. Members are replaced in turn, so a value holding the token of a later
    // member is expanded too.
    for (const auto& [name, value] : values.members())
        text =
            Regex(fmt::format("{}{}{}", opener, name, closer)).replaceEach(std::move(text), value.toString());
    return text;
}

std::string StringUtils::substituteAt(std::string_view text, std::size_t start, std::size_t end,
                                      std::string_view replacement) {
    const auto characters = charactersOf(text);
    std::string before;
    std::string after;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Both ends belong to the replaced span: for "abcdef" with start 1 and end 3, "X" gives
        // "aXef". An end one below start replaces nothing and inserts.
        if (i < start) before += characters[i];
        if (i > end) after += characters[i];
    }
    return before.append(replacement).append(after);
}

std::string StringUtils::trim(std::string_view text) {
    return std::string(platform::trimmed(text));
}

std::string StringUtils::repeat(std::string_view text, int count) {
    std::string result(text);
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

std::string StringUtils::listDynamicProperties(const Value& object, std::string_view separator) {
    std::vector<std::string> entries;
    for (const auto& [name, value] : object.members()) entries.push_back(name + ":" + value.toString());
    return join(entries, separator);
}

std::string StringUtils::mergePaths(std::string_view base, std::string_view relative) {
    // A relative path with a colon stands on its own and ignores the base.
    if (relative.find(':') != relative.npos) return std::string(relative);

    std::vector<std::string> pieces = split(UrlUtils::canonicalize(base), "/");
    // Drops what follows the last slash of the base: "a/b/c.txt" with "../d.png" leaves a and b,
    // then a, and gives "a/d.png".
    pieces.pop_back();
    for (const std::string& piece : split(relative, "/")) {
        // With nothing left to climb, ".." is kept, so "c.txt" with "../d.png" gives "../d.png".
        if (piece == ".." && !pieces.empty() && pieces.back() != "..")
            pieces.pop_back();
        else if (piece != ".")
            pieces.push_back(piece);
    }
    return join(pieces, "/");
}

} // namespace brax
