#include <fmt/format.h>

#include <cstdlib>

#include "platform/render/Bitmap.hpp"
#include "zolt/RoomTest.hpp"

namespace tests {

namespace {

using platform::Bitmap;
using platform::Pixel;

/// Burners, switches, dispensers and lifts, looked at on the screen when a puddle lies over them.
class WhatStandsInAPuddleTest : public RoomTest {
protected:
    struct Cell {
        int x;
        int y;
    };

    /// The pixels of the middle of a cell, which the art of every such thing covers whole.
    std::vector<Pixel> middleOf(const Bitmap& shot, Cell cell) {
        const platform::Point centre = player().centreOf(cell.x, cell.y);
        std::vector<Pixel> pixels;
        for (int y = -MIDDLE; y < MIDDLE; ++y)
            for (int x = -MIDDLE; x < MIDDLE; ++x)
                pixels.push_back(shot.at(static_cast<int>(centre.x) + x, static_cast<int>(centre.y) + y));
        return pixels;
    }

    /// The mean difference of the two middles, in steps of a channel.
    double differenceOf(const Bitmap& shot, Cell one, Cell other) {
        const auto first = middleOf(shot, one);
        const auto second = middleOf(shot, other);
        double sum = 0;
        for (std::size_t i = 0; i < first.size(); ++i)
            for (int shift : {0, 8, 16})
                sum += std::abs(channel(first[i], shift) - channel(second[i], shift));
        return sum / static_cast<double>(3 * first.size());
    }

    /// The share of the middle of the cell that has the colour of the liquid at the middle of a plain wet
    /// cell.
    double shareOfLiquid(const Bitmap& shot, Cell cell, Cell plainLiquid) {
        const platform::Point middle = player().centreOf(plainLiquid.x, plainLiquid.y);
        const Pixel liquid = shot.at(static_cast<int>(middle.x), static_cast<int>(middle.y));
        const auto pixels = middleOf(shot, cell);
        const auto wet = std::ranges::count_if(pixels, [&](Pixel pixel) {
            int distance = 0;
            for (int shift : {0, 8, 16}) distance += std::abs(channel(pixel, shift) - channel(liquid, shift));
            return distance < 24;
        });
        return static_cast<double>(wet) / static_cast<double>(pixels.size());
    }

    /// The pixels of a flame: bright, and yellow to orange. An unlit burner of colour 2 has none, nor has any
    /// liquid.
    long flameIn(const Bitmap& shot, Cell cell) {
        return std::ranges::count_if(middleOf(shot, cell), [](Pixel pixel) {
            const int red = channel(pixel, 16);
            return red > 230 && channel(pixel, 8) < red - 30 && channel(pixel, 0) < 140;
        });
    }

private:
    static constexpr int MIDDLE = 12;

    static int channel(Pixel pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); }
};

TEST_F(WhatStandsInAPuddleTest, APuddleOfTheLevelShowsWhatStandsInIt) {
    // The second row holds the same things on dry floor; the lit burners and the lifts move in step.
    for (const char liquid : {'a', 'n', 'b'}) {
        SCOPED_TRACE(fmt::format("under {}", liquid));
        open(fmt::format("A {0} *{0} S2{0} D2{0} L{0} / - . * S2 D2 L", liquid));
        player().awaitRest();
        const Bitmap shot = host.screenshot();
        for (int x = 2; x <= 5; ++x) {
            SCOPED_TRACE(fmt::format("cell {},0", x));
            EXPECT_LT(shareOfLiquid(shot, {x, 0}, {1, 0}), 0.1);
            EXPECT_LT(differenceOf(shot, {x, 0}, {x, 1}), 2);
        }
        EXPECT_GT(flameIn(shot, {2, 0}), 20);
    }
}

TEST_F(WhatStandsInAPuddleTest, AMeltedCubeShowsTheBurnerAndTheLiftUnderIt) {
    struct Melt {
        const char* ph;
        const char* onTheLift;
    };
    for (const auto& [ph, onTheLift] :
         {Melt{"acid", "hurt deathPuddle"}, Melt{"neutral", "won"}, Melt{"base", "hurt deathPuddle"}}) {
        SCOPED_TRACE(ph);
        // The melt joins the water beside it, which changes its pH and fades over.
        open("S2 A cB2 n");
        play(fmt::format("melt 2 0 {}", ph));
        host.runFor(1000);
        EXPECT_EQ(flameIn(host.screenshot(), {2, 0}), 0);
        play("left");
        const Bitmap lit = host.screenshot();
        EXPECT_LT(shareOfLiquid(lit, {2, 0}, {3, 0}), 0.1);
        EXPECT_GT(flameIn(lit, {2, 0}), 20);
        EXPECT_EQ(play("right, right"), "hurt deathFire");

        open("A c L n / - - L -");
        play(fmt::format("right, melt 2 0 {}", ph));
        host.runFor(1000);
        const Bitmap wet = host.screenshot();
        EXPECT_LT(shareOfLiquid(wet, {2, 0}, {3, 0}), 0.1);
        EXPECT_LT(differenceOf(wet, {2, 0}, {2, 1}), 2);
        EXPECT_EQ(play("right"), onTheLift);
    }
}

TEST_F(WhatStandsInAPuddleTest, WhatStandsInAPuddleActsAsOnDryFloor) {
    expectAll({
        {"a lit burner burns", "A *n", "right", "hurt deathFire"},
        {"a switch lights its burner", "A S2n B2", "right", "avatar 1,0 neutral 1,0 lit 2,0"},
        {"a dispenser answers a click", "A D1n .", "dispense 1 0 cube", "avatar 0,0 cube 1,0 neutral 1,0"},
        {"the lift wins", "A Ln", "right", "won"},
    });
}

} // namespace

} // namespace tests
