/*
 * Melts and boils cubes in small rooms written as text and checks the puddles, gas and art that
 * result. A test opens a room, plays commands such as "melt 1 0 base", then compares the board
 * text or reads tiles and clips directly. Cells are counted from 0, column first, and a bar before
 * a cell puts a wall on its left side.
 */
#include "driver/PhaseDialogPlayer.hpp"
#include "platform/art/Symbol.hpp"
#include "zolt/RoomTest.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/LiquidHolderCtrl.hpp"

namespace tests {

namespace {

using MeltingTest = RoomTest;

// The melted cube and each strong cell of the puddles it joins cast one vote: base against one
// acid ties to neutral, against two it loses. A single p3 with a vote would have tied as well, so
// the expected basic shows that it has none.
TEST_F(MeltingTest, AcidAndBaseVoteOnTheMergedPuddle) {
    expectAll({
        {"alone", "A c", "melt 1 0 base", "avatar 0,0 basic 1,0"},
        {"a tie makes a way", "A c a L", "melt 1 0 base, right, right, right", "won"},
        {"the majority wins", "A c a a", "melt 1 0 base", "avatar 0,0 acidic 1,0 2,0 3,0"},
        {"water has no vote", "A |n n c", "melt 3 0 base", "avatar 0,0 basic 1,0 2,0 3,0"},
        {"nor has one weak cell", "A c p3", "melt 1 0 base", "avatar 0,0 basic 1,0 2,0"},
        {"two weak cells have", "A c p3 p3", "melt 1 0 base", "avatar 0,0 acidic 1,0 2,0 3,0"},
        {"the puddle under the cube", "A ca", "melt 1 0 base", "avatar 0,0 neutral 1,0"},
        {"not behind a wall, a cube or a corner", "A c |a / a ca -", "melt 1 0 base",
         "avatar 0,0 cube 1,1 acidic 2,0 0,1 1,1 basic 1,0"},
        {"under an avatar that has never moved", "An c", "melt 1 0 acid", "hurt deathPuddle"},
    });
}

TEST_F(MeltingTest, EveryMixThatEndsNeutralIsReported) {
    open("A a c b");
    EXPECT_EQ(play("melt 2 0 neutral"), "avatar 0,0 neutral 1,0 2,0 3,0");
    // A single melt joins the acid to the base here, yet the task has to be entered twice.
    EXPECT_EQ(std::ranges::count(game.tasks, "tq_neutralized_acids_and_bases_1"), 2);
}

TEST_F(MeltingTest, TheMergedPuddleComesLastAndIsDrawnAsOneShape) {
    open("A a c . b / - - n - -");
    play("melt 2 0 neutral");
    host.runFor(1500);
    const auto look = [&](int x, int y) {
        const auto& tile = player().tile(x, y);
        const auto& art = dynamic_cast<platform::MovieClip&>(*tile.myLiquidHolder->mount1MC().getChildAt(0));
        return tile.data.puddleID + " " + art.symbol()->name() + " " +
               std::string(tile.myLiquidHolder->currentLabel());
    };
    // Digits in the symbol name tell which sides are joined: 4 left, 6 right, 2 below, 8 above.
    // Cell 2,0 has neighbours to the left and below, hence Liquid24.
    EXPECT_EQ(look(4, 0), "1 Liquid on");
    EXPECT_EQ(look(1, 0), "2 Liquid6 on");
    EXPECT_EQ(look(2, 0), "2 Liquid24 on");
    EXPECT_EQ(look(2, 1), "2 Liquid8 on");
    EXPECT_EQ(player().tile(2, 1).myLiquidHolder->mount1MC().colorTransform().blueMultiplier, 0.3);
    EXPECT_EQ(room().content().clip("liquidLayer_mc").numChildren(), 4);
}

TEST_F(MeltingTest, EveryPuddleThatHurtsByItsBaseLooksBasic) {
    open("A p4 p5 p11 p12 p13 b");
    std::vector<double> greens;
    for (int x = 1; x <= 6; ++x)
        greens.push_back(player().tile(x, 0).myLiquidHolder->mount1MC().colorTransform().greenMultiplier);
    EXPECT_THAT(greens, testing::ElementsAre(1, 1, 1, 0.5, 0.5, 0.5));
    EXPECT_EQ(player().tile(1, 0).myLiquidHolder->mount1MC().colorTransform().blueMultiplier, 0.3);
}

TEST_F(MeltingTest, GasCanCrossTheCellOfAMeltedCube) {
    open("A |f c .");
    // The wall on the left of 1,0 keeps the gas off the avatar's cell.
    EXPECT_EQ(play("melt 2 0 neutral, gas 1 0"), "avatar 0,0 neutral 2,0 gas 1,0 2,0 3,0");
}

TEST_F(MeltingTest, ACubePreviewsEachPhaseAndCanStillBurnAfterACancel) {
    open("A S0 |fB0");
    const auto& cube = *room().getCubeByGridIDX(2, 0);
    player().clickCube(2, 0);
    tools::PhaseDialogPlayer dialog(game);
    for (const auto& [state, symbol] : {std::pair{"liquid", "CubeSolidLiquid"}, {"gas", "CubeLiquidGas"}}) {
        dialog.dragKnobTo(state);
        EXPECT_EQ(cube.cubeArt->symbol()->name(), symbol);
    }
    EXPECT_EQ(cube.cubeArt->clip("gas_mc").currentLabel(), "flammable");
    dialog.cancel();
    dialog.awaitClosed();
    EXPECT_EQ(cube.cubeArt->symbol()->name(), "TheCube");
    // The step onto the switch lights the burner under the cube, and a board without cubeFlam
    // shows that it burned. Do not read the cube reference after this.
    EXPECT_EQ(play("right"), "avatar 1,0 lit 2,0");
}

} // namespace

} // namespace tests
