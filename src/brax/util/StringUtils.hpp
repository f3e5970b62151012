#pragma once

#include <map>

#include "brax/struct/ListBase.hpp"
#include "platform/data/Date.hpp"
#include "platform/data/Regex.hpp"
#include "platform/data/Value.hpp"

namespace brax {

/// Operations on texts. Indexes and widths count characters, not bytes.
class StringUtils final {
    using Date = platform::Date;

public:
    StringUtils() = delete;

    /// "Monday, March 5, 2012".
    static std::string getFormattedDate(const Date& date = Date(), bool withWeekday = true);
    /// "1:05pm"; the first hour of the day is "0:07am".
    static std::string getFormattedTime(const Date& date = Date());
    static std::string getDateTimeString(const Date& date = Date(), bool withWeekday = true,
                                         bool withTime = true);

    /// At least one digit, with an optional leading "-" and one "."; a "," is an error.
    static bool isNumber(std::string_view text);
    /// With thousands commas, and the fraction cut or padded to `decimals` unless that is negative.
    static std::string toNumericString(double value, int decimals = -1);
    /// Puts thousands commas into a number text.
    static std::string group(std::string_view text);
    static std::string zeroPad(std::string_view text, int width);
    /// "0x000000FF".
    static std::string uintToHex(std::uint32_t value);
    /// "true" in any letter case, or a number above 0.
    static bool parseBoolean(std::string_view text);
    static std::string booleanToString(bool value) { return value ? "true" : "false"; }

    static std::string getAorAn(std::string_view word);
    static bool isVowel(std::string_view character);
    static bool isUpperCase(std::string_view text);
    static bool isLowerCase(std::string_view text);
    /// "red, green, and blue".
    static std::string getConjunctionList(const std::vector<std::string>& items,
                                          std::string_view conjunction = "and");
    /// "solid gas" gives "SolidGas".
    static std::string capitalize(std::string_view text);

    /// Replaces the first occurrence until the text no longer changes, so occurrences that a replacement
    /// creates are replaced too. A replacement that contains the pattern, or that keeps creating it for
    /// longer than the text's size allows, is an error.
    static std::string replaceAll(std::string text, std::string_view pattern, std::string_view replacement);
    static std::string replaceAll(std::string text, const platform::Regex& pattern,
                                  std::string_view replacement);
    static std::string stripChars(std::string text, const std::vector<std::string>& unwanted);
    static std::string fixEol(std::string_view text);
    /// Replaces characters by the table; all of an inserted text but its first character is mapped too.
    static std::string mapChars(std::string_view text, const std::map<std::string, std::string>& table);
    /// Replaces each member's name, between two patterns, by its text.
    static std::string replaceTokens(std::string text, const Value& values, std::string_view opener = "\\{",
                                     std::string_view closer = "\\}");
    /// Replaces the characters from `start` to `end`, both included.
    static std::string substituteAt(std::string_view text, std::size_t start, std::size_t end,
                                    std::string_view replacement);
    static std::string trim(std::string_view text);
    /// The text and `count` more copies of it.
    static std::string repeat(std::string_view text, int count);
    /// `count` blanks.
    static std::string getTabString(std::size_t count) { return std::string(count, ' '); }

    /// `count` random picks from a list, joined.
    static std::string random(int count, const IList auto& items) {
        std::string text;
        for (int i = 0; i < count; ++i) text += Value::from(items.getRandom()).toString();
        return text;
    }

    /// "name:value" for each member.
    static std::string listDynamicProperties(const Value& object, std::string_view separator = ",");
    /// The path of `relative`, taken from the folder of the file `base`.
    static std::string mergePaths(std::string_view base, std::string_view relative);
};

} // namespace brax
