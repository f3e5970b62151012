/*
 * Checks the text and URL helpers, mostly through tables that pair an actual result with the
 * expected text. The larger concerns are replacements that are repeated until nothing matches,
 * including those that would never finish, and the handling of characters outside ASCII, of odd
 * paths and of damaged query strings.
 */
#include "brax/util/StringUtils.hpp"

#include <gmock/gmock.h>

#include "brax/struct/List.hpp"
#include "brax/util/UrlUtils.hpp"
#include "support/Errors.hpp"

namespace brax {
namespace {

using platform::Regex;
using S = StringUtils;
using tests::errorOf;

void expectTexts(std::initializer_list<std::pair<std::string, const char*>> cases) {
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(StringUtilsTest, FormatsDatesAndNumbers) {
    const auto at = [](int hours, int minutes) {
        // Months count from 0, so the 2 stands for March.
        return platform::Date::fromLocal({2012, 2, 5, hours, minutes});
    };
    // Surplus decimals are cut off rather than rounded: -123456.789 gives .78 and 0.5 gives 0.
    // Midnight is written as hour 0, noon as 12. Grouping stops at the first point, and padding
    // never shortens a longer text.
    expectTexts({{S::getDateTimeString(at(13, 5)), "Monday, March 5, 2012 1:05pm"},
                 {S::getDateTimeString(at(13, 5), false, false), "March 5, 2012"},
                 {S::getFormattedTime(at(12, 0)), "12:00pm"},
                 {S::getFormattedTime(at(0, 7)), "0:07am"},
                 {S::toNumericString(1234, 2), "1,234.00"},
                 {S::toNumericString(-123456.789, 2), "-123,456.78"},
                 {S::toNumericString(0.5, 0), "0"},
                 {S::toNumericString(999.25), "999.25"},
                 {S::group("1234567.1234.5"), "1,234,567.1234.5"},
                 {S::zeroPad("7", 3) + S::zeroPad("1234", 3), "0071234"},
                 {S::uintToHex(255), "0x000000FF"}});
}

TEST(StringUtilsTest, RecognisesNumbersBooleansAndLetters) {
    for (const char* text : {"-1.5", ".5", "7", "3."}) EXPECT_TRUE(S::isNumber(text)) << text;
    for (const char* text : {"", "-", ".", "-.", "1-", "1.2.3", "1e3"})
        EXPECT_FALSE(S::isNumber(text)) << text;
    // Case and outer spaces do not matter, and a number counts as true when it is above zero, so
    // "-1" is false.
    for (const char* text : {"True", " 1 ", "0x10", "2.5"}) EXPECT_TRUE(S::parseBoolean(text)) << text;
    for (const char* text : {"yes", "0", "-1", ""}) EXPECT_FALSE(S::parseBoolean(text)) << text;
    // Characters without case do not count against either test, so "1" passes as lower case.
    EXPECT_TRUE(S::isUpperCase("É1") && !S::isLowerCase("É1") && S::isLowerCase("1"));
    EXPECT_EQ(errorOf([] { S::isNumber("1,000"); }), ", is not supported!");
    EXPECT_EQ(errorOf([] { S::isVowel("ab"); }), "String must be of length 1!");
}

TEST(StringUtilsTest, PhrasesReplacesAndBuilds) {
    // The name looks like a group reference of a regular expression and must come out unchanged
    // when it is filled in.
    const Value values = Value::object({{"id", 7}, {"name", "$1\\0"}});
    // Replacing and stripping go on over their own results: "aaa" becomes "aa" and then "a", and
    // "(())" disappears in two rounds. In mapChars "a" becomes "bc", whose b stays while its c is
    // mapped on to d. Positions count characters rather than bytes, so two places from é take é
    // and l. repeat adds its count to the first copy, giving three. A merged path drops the last
    // part of its base, and steps beyond the start remain as "..".
    expectTexts({{S::getAorAn("Acid") + S::getAorAn("base") + S::getAorAn(""), "anaa"},
                 {S::getConjunctionList({}) + S::getConjunctionList({"red"}), "red"},
                 {S::getConjunctionList({"red", "blue"}, "or"), "red or blue"},
                 {S::getConjunctionList({"red", "green", "blue"}), "red, green, and blue"},
                 {S::capitalize("solid  gas été"), "SolidGasÉté"},
                 {S::replaceAll("aaa", "aa", "a"), "a"},
                 {S::replaceAll("a1b22", Regex("\\d"), "."), "a.b.."},
                 {S::stripChars("a(())b.", {"()", ".", ""}), "ab"},
                 {S::fixEol("a\r\nb\r"), "a\nb\r"},
                 {S::mapChars("a&c", {{"a", "bc"}, {"b", "x"}, {"c", "d"}, {"&", "&+"}}), "bd&+d"},
                 {S::replaceTokens("/{id}/{id}/{name}", values), "/7/7/$1\\0"},
                 {S::replaceTokens("/save/:id", values, ":", ""), "/save/7"},
                 {S::substituteAt("héllo", 1, 2, "-"), "h-lo"},
                 {S::repeat("ab", 2), "ababab"},
                 {S::random(3, List<int>{7}), "777"},
                 {S::listDynamicProperties(values, ";"), "id:7;name:$1\\0"},
                 {S::mergePaths("content\\data/levels.xml", "./../ui/a.png"), "content/ui/a.png"},
                 {S::mergePaths("a/b/c", "../../../x"), "../x"},
                 {S::mergePaths("a/b/c", "../../../../x"), "../../x"},
                 {S::mergePaths("a/b", "c:/x"), "c:/x"}});
}

TEST(StringUtilsTest, AReplacementThatEndsIsCarriedThroughHoweverLongItTakes) {
    // Each round moves one "a" a place to the left: 102 × 102 rounds in all.
    const std::string unsorted = std::string(102, 'b') + std::string(102, 'a');
    EXPECT_EQ(S::replaceAll(unsorted, "ba", "ab"), std::string(102, 'a') + std::string(102, 'b'));
    EXPECT_EQ(S::replaceAll(unsorted, Regex("ba"), "ab"), std::string(102, 'a') + std::string(102, 'b'));
    // A replacement equal to what it replaces would match forever, yet it must return the text
    // instead of an error.
    EXPECT_EQ(S::replaceAll("aaa", "a", "a"), "aaa");
}

TEST(StringUtilsTest, AReplacementThatWouldNeverEndIsAnError) {
    EXPECT_THROW(S::replaceAll("a", "a", "aa"), Error);
    EXPECT_THROW(S::replaceAll("b", Regex("^"), "a"), Error);
    EXPECT_THROW(S::replaceAll("a", Regex("a"), "ab"), Error);
    // The replacement holds no "ab" itself, but its neighbours form new ones: "aabb" becomes
    // "abbaab", then "bbaabaab". Looking at the replacement alone would not reveal this.
    EXPECT_THROW(S::replaceAll("aabb", "ab", "bbaa"), Error);
    // The two rules feed each other: a gives xb, and its b gives xa.
    EXPECT_THROW(S::mapChars("a", {{"a", "xb"}, {"b", "xa"}}), Error);
}

TEST(UrlUtilsTest, CutsAndTestsUrls) {
    // Slashes in the query do not count as path separators, and the host keeps its port.
    expectTexts({{UrlUtils::getParent("a/b/c.txt?v=1/2"), "a/b"},
                 {UrlUtils::getName("a/b/c.txt?v=1/2"), "c.txt"},
                 {UrlUtils::canonicalize("C:\\a\\b"), "C:/a/b"},
                 {UrlUtils::getHost("https://example.org:81?x"), "example.org:81"}});
    EXPECT_TRUE(UrlUtils::isAbsoluteUrl("https://a") && UrlUtils::isAbsoluteUrl("C:/a"));
    EXPECT_FALSE(UrlUtils::isAbsoluteUrl("a/b") || UrlUtils::isAbsoluteUrl("https://a?next=https://b"));

    const std::map<std::string, std::string> params{{"a", "2"}, {"b", "x y+é€😀%4"}};
    // The later "a" wins, and its value ends at the second equals sign. Both escape forms are
    // read, with a surrogate pair joined into one character, while a plus sign and the incomplete
    // "%4" stay as they are.
    EXPECT_EQ(UrlUtils::getQueryParams("p?a=1&b=x%20y+%E9%u20AC%uD83D%uDE00%4&a=2=3"), params);
}

} // namespace
} // namespace brax
