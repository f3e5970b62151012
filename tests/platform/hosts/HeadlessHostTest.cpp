#include "Demo.hpp"
#include "platform/data/Random.hpp"
#include "support/TestRuntime.hpp"

namespace platform {
namespace {

using Headless = tests::RuntimeTest;

TEST_F(Headless, PackedArtAnimatesTakesClicksAndTypingAndPlaysASound) {
    Demo demo(stage);
    host.resize(1880, 1280);
    const auto colourAtGoal = [](const Bitmap& picture) {
        return picture.at(2 * Demo::GOAL.x, 2 * Demo::GOAL.y) & 0xFFFFFF;
    };
    EXPECT_FALSE(host.runUntil([&] { return demo.hasArrived(); }, 1000));
    EXPECT_EQ(colourAtGoal(host.paint()), 0U);

    host.click(Demo::BUTTON);
    EXPECT_NEAR(tests::peakOf(host.listen(100)), 0.5, 0.01);
    EXPECT_TRUE(host.runUntil([&] { return demo.hasArrived(); }));
    EXPECT_EQ(demo.beeps, 1);
    EXPECT_EQ(colourAtGoal(host.paint()), Demo::GREEN);
    EXPECT_EQ(colourAtGoal(host.screenshot()), Demo::GREEN);

    host.click(Demo::FIELD);
    host.type("Zoë");
    EXPECT_EQ(demo.typed(), "Zoë");
}

TEST(HeadlessChance, FollowsTheSeed) {
    const auto firstDraw = [](std::uint32_t seed) {
        const tests::TestRuntime runtime({.seed = seed});
        return Random::next();
    };
    EXPECT_EQ(firstDraw(7), firstDraw(7));
    EXPECT_NE(firstDraw(7), firstDraw(8));
}

} // namespace
} // namespace platform
