/*
 * Reads durations from text, checks that malformed ones are refused with the whole input in the
 * message, and tries the splitting, arithmetic and comparison of time spans.
 */
#include "brax/struct/TimeSpan.hpp"

#include <gtest/gtest.h>

#include "support/Errors.hpp"

namespace brax {
namespace {

TEST(TimeSpanTest, ReadsADurationFromItsP) {
    // An M before the T means months and after it minutes. A year counts 365.25 days, or 31557600
    // seconds, and a month a twelfth of that, 2629800.
    const std::pair<const char*, double> cases[] = {
        {"P1DT2H", 26 * 3600}, {"PT90S", 90},   {"P1M", 2629800}, {"P1YT1M", 31557660},
        {"xxP2D", 172800},     {"PT1.5S", 1.5}, {"PT0S", 0}};
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(TimeSpan::fromString(text).totalMilliseconds(), seconds * 1000) << text;
}

TEST(TimeSpanTest, AMalformedDurationIsAnError) {
    // The duration runs from the first "P" to the end: a later "P" starts nothing.
    for (const std::string text : {"1D", "P1H", "P", "PT", "P1DT", "P1DT2.5H", "PT1.S", "PT90S later",
                                   "P1D P2D", "PT90S laterP1D", "PPT1S"})
        EXPECT_EQ(tests::errorOf([&] { TimeSpan::fromString(text); }),
                  "Assertion failed. Input string does not match the required time format: '" + text + "'");
}

TEST(TimeSpanTest, SplitsIntoPartsAndCompares) {
    EXPECT_EQ(TimeSpan::fromParts(1, 1, 2, 3, 4.5).toString(), "1h:2m:3s:4ms:500us");
    // Each part carries the sign itself.
    EXPECT_EQ(TimeSpan(-1500).toString(), "0h:0m:-1s:-500ms:0us");
    EXPECT_EQ(TimeSpan(-2.9).ticks(), -2);

    const TimeSpan five(5);
    // 5 - 40 is -35, the remainder by 30 keeps the sign as -5, and abs gives 5 again.
    EXPECT_TRUE(five.subtract(TimeSpan(40)).modulo(TimeSpan(30)).abs().equals(five));
    EXPECT_EQ(five.compareTo(five.add(five)), -1);
    EXPECT_FALSE(five.equals(Object()));
}

} // namespace
} // namespace brax
