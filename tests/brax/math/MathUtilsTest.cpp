/*
 * Pins the arithmetic of MathUtils on chosen edge cases: swapped bounds, negative halves, zero
 * vectors, seeded random draws and an empty point list.
 */
#include "brax/math/MathUtils.hpp"

#include <gtest/gtest.h>

#include <array>

#include "platform/data/Random.hpp"
#include "support/Errors.hpp"

namespace brax {
namespace {

using M = MathUtils;

TEST(MathUtilsTest, ClampsMapsAndRounds) {
    // The lower bound wins when bounds are swapped. round3 drops digits, as rounding to nearest
    // would give -1.235. A value outside its range is extrapolated: 25 lies 1.5 ranges above 10.
    // Halves round upwards, so -7.5 goes to -5. With offset 1 the multiples are 1, 6, 11, and 11
    // is its own next one.
    const std::pair<double, double> cases[] = {{M::clamp(5, 0, 1), 1},
                                               {M::clamp(0, 3, 1), 3},
                                               {M::round3(-1.2349), -1.234},
                                               {M::normalizeLinearRange(25, 10, 20, 0, 100), 150},
                                               {M::roundToMultiple(7.5, 5), 10},
                                               {M::roundToMultiple(-7.5, 5), -5},
                                               {M::toNextMultiple(11, 5, 1), 11},
                                               {M::toPreviousMultiple(10, 5, 1), 6},
                                               {M::project({3, 4}, {0, 2}), 4},
                                               {M::project({3, 4}, {0, 0}), 0}};
    for (const auto& [actual, expected] : cases) EXPECT_DOUBLE_EQ(actual, expected);
}

TEST(MathUtilsTest, RandIntDrawsTheEndsHalfAsOften) {
    platform::Random::seed(1);
    std::array<int, 3> counts{};
    // The expected split is 1000, 2000, 1000. The call to at throws if a draw leaves 0 to 2.
    for (int i = 0; i < 4000; ++i) ++counts.at(M::randInt(0, 2));
    EXPECT_NEAR(counts[0], 1000, 100);
    EXPECT_NEAR(counts[2], 1000, 100);
}

TEST(MathUtilsTest, MeasuresThePlane) {
    EXPECT_TRUE(M::pointsAreEqual(M::rotatePoint({2, 1}, M::degToRad(90)), {-1, 2}));
    // The second pair has a vertical vector, which has no finite slope.
    EXPECT_TRUE(M::isPerpendicular({2, 1}, {-1, 2}) && M::isPerpendicular({0, 1}, {5, 0}));
    EXPECT_FALSE(M::isPerpendicular({2, 1}, {1, 2}));
    // The last two numbers are width and height: -2 to 4 and -1 to 5.
    EXPECT_EQ(M::getBounds({{1, 5}, {-2, 3}, {4, -1}}), (platform::Rectangle{-2, -1, 6, 6}));
    EXPECT_EQ(tests::errorOf([] { M::getBounds({}); }), "getBounds -- No points provided.");
}

} // namespace
} // namespace brax
