/*
 * Plays small rooms in which cubes burn, melt or turn to gas. The tables given to expectAll
 * compare the board once everything is over. The other tests stop in the middle of a fire or an
 * explosion with waitUntil, to look at single cells, clouds, sounds and reports. For these,
 * releaseGas leaves the puff of the cube still playing, so that a test can act before the new gas
 * is there.
 */
#include <fmt/format.h>

#include "brax/display/DisplayUtils.hpp"
#include "brax/io/KeyCodes.hpp"
#include "driver/PhaseDialogPlayer.hpp"
#include "platform/render/Bitmap.hpp"
#include "zolt/RoomTest.hpp"
#include "zolt/controllers/flammability/Gas.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/screens/LevelSelectScreen.hpp"

namespace tests {

namespace {

using brax::KeyCodes;
using tools::PhaseDialogPlayer;
using zolt::GameData;

class FireAndGasTest : public RoomTest {
protected:
    /// Converts the cube, and returns as soon as the dialog has closed.
    void releaseGas(int x, int y) {
        // The click opens the dialog that PhaseDialogPlayer then operates, so it has to come
        // first.
        player().clickCube(x, y);
        PhaseDialogPlayer(game).evaporate();
    }
};

TEST_F(FireAndGasTest, FireSpreadsAlongOpenPaths) {
    // On the board a word holds for the coordinates behind it up to the next word, so "wood 8,0
    // 10,0" means two blocks. In the chain the fire runs from 3,0 through 4,0, 5,0 and 6,0 and
    // ends at the plain cube on 7,0, which keeps the block behind it whole. What has burnt is
    // missing from the board.
    expectAll({
        {"a plain cube does not burn", "A c *", "right", "avatar 1,0 cube 2,0 lit 2,0"},
        {"pushing into a flame burns the pusher", "A f *", "right", "hurt deathFire"},
        {"a fire reaches the avatar", "A S0 fB0", "right", "hurt deathFire"},
        {"a chain", "A S0 . fB0 w f w c w . w", "right", "avatar 1,0 cube 7,0 wood 8,0 10,0 lit 3,0"},
        {"a wall stops it", "A S0 |fB0 |w", "right", "avatar 1,0 wood 3,0 lit 2,0"},
        {"it goes round a wall", "A S0 |fB0 |w / - - . .", "right", "avatar 1,0 lit 2,0"},
        {"but not between two cubes", "A S0 |fB0 c / - - c w", "right",
         "avatar 1,0 cube 3,0 2,1 wood 3,1 lit 2,0"},
        {"a burner without a switch burns from the start", "A . f* w", "right", "avatar 1,0 lit 2,0"},
        {"a burnt block opens the way", "A S0 . fB0 w / . . . . L", "right, down, right, right, right",
         "won"},
    });
}

TEST_F(FireAndGasTest, AFireLitByTheBuildBesideTheStartHurtsAtOnceAndOnEveryAttempt) {
    open("A f* . L");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // The room starts again by itself after the avatar is hurt, so the test waits for the
        // number of the attempt before it looks at the board.
        awaitAttempt(attempt);
        player().awaitRest();
        EXPECT_EQ(board(), "hurt deathFire") << attempt;
        host.tapKey(KeyCodes::RIGHT);
        host.runFor(300);
        EXPECT_EQ(player().tile(0, 0).hasAvatar, true) << "the keys wait for the next attempt";
    }
    // Each attempt ends in the fire before the player can do anything, so the menu has to offer a
    // way out of the room even here.
    awaitAttempt(3);
    openMenu();
    game.click(room().lvlSelectBtn());
    game.awaitScreen<zolt::LevelSelectScreen>();
}

TEST_F(FireAndGasTest, FireShowsOnExactlyTheCellsThatItReachedForHalfASecond) {
    // Six cells around the cube on 3,1 can be reached: 2,0, 3,0, 4,0, 2,1, 2,2 and 3,2. Walls
    // close off 4,1, and 4,2 lies behind the plain cube on 3,2, which itself stands in a burning
    // cell.
    open("A S0 |. . . / - - . fB0 |^. / - - . ^c ^.");
    host.tapKey(KeyCodes::RIGHT);
    // The cube is still asked about after it has left the room, when a lookup by its cell could no
    // longer find it.
    const auto cube = platform::refTo(room().getCubeByGridIDX(3, 1));
    game.waitUntil("the fire", [&] { return cube->isBurning(); });
    host.runFor(500);

    std::vector<platform::Point> burning;
    // The cube's own cell burns too, but its flames are not among the pieces of the mask, so it is
    // left out. Tiles and pieces have different parents, hence the comparison in global
    // coordinates.
    for (const auto& tile : room().allTileCtrls())
        if (tile->isOnFire && tile.get() != cube->parentTile) burning.push_back(tile->localToGlobal({}));
    std::vector<platform::Point> shown;
    for (const auto& piece : cube->cubeArt->clip("puddleMask_mc").children())
        shown.push_back(piece->localToGlobal({}));
    EXPECT_EQ(burning.size(), 6U);
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(burning));

    game.waitUntil("the ashes to go", [&] { return !cube->parent(); });
    // By the time the ashes are gone, no cell may still count as burning, or it could hurt an
    // avatar that walks there.
    EXPECT_TRUE(std::ranges::none_of(room().allTileCtrls().iterator(), &zolt::TileCtrl::isOnFire));
    EXPECT_THAT(game.tasks, testing::ElementsAre("tq_ignited_solid_1"));
}

TEST_F(FireAndGasTest, AFireThatReachesTheAvatarBurnsAndShowsOnAllItsCellsFirst) {
    open("A S0 . . / . . fB0 . / . . . .");
    const auto cube = platform::refTo(room().getCubeByGridIDX(2, 1));
    std::vector<std::string> hurtSeen;
    // The count has to be made inside the delegate, at the moment of the hurt, because the fire
    // goes on changing afterwards. The nine cells are the square from 1,0 to 3,2 around the cube,
    // with the avatar on 1,0; the eight shown leave out the cube's own cell.
    cube->onAvatarHurt.addDelegate(&game, [&](const std::string& hurt) {
        size_t burning = 0;
        for (const auto& tile : room().allTileCtrls()) burning += tile->isOnFire ? 1 : 0;
        hurtSeen.push_back(fmt::format("{} with {} cells burning and {} shown", hurt, burning,
                                       cube->cubeArt->clip("puddleMask_mc").numChildren()));
    });
    host.tapKey(KeyCodes::RIGHT);
    player().awaitRest();
    EXPECT_EQ(board(), "hurt deathFire");
    EXPECT_THAT(hurtSeen, testing::ElementsAre("deathFire with 9 cells burning and 8 shown"));
    EXPECT_EQ(timesPlayed("fireBurn"), 1);
}

// Its cell burns, but the cube in front of the flames shows that it does not.
TEST_F(FireAndGasTest, APlainCubeThatAFireReachesStaysInFrontOfTheFlames) {
    open("c fB0 . S0 A / . . . . .");
    player().awaitRest();
    // Takes 40 by 20 pixels from the centre of the cell downwards, to be compared pixel by pixel
    // with the same piece at rest.
    const auto lowerHalfOfThePlainCube = [&] {
        const platform::Point centre = player().centreOf(0, 0);
        const platform::Bitmap screen = host.screenshot();
        std::vector<platform::Pixel> pixels;
        for (int y = 0; y < 20; ++y)
            for (int x = -20; x < 20; ++x)
                pixels.push_back(screen.at(static_cast<int>(centre.x) + x, static_cast<int>(centre.y) + y));
        return pixels;
    };
    // This has to be taken before the key is pressed, while nothing burns yet.
    const auto atRest = lowerHalfOfThePlainCube();
    const auto burning = platform::refTo(room().getCubeByGridIDX(1, 0));
    host.tapKey(KeyCodes::LEFT);
    game.waitUntil("the fire", [&] { return burning->isBurning(); });
    // Without fire in the plain cube's cell, the comparison below would hold for no reason.
    ASSERT_TRUE(player().tile(0, 0).isOnFire);
    for (int shot = 0; burning->isBurning(); ++shot) {
        EXPECT_TRUE(lowerHalfOfThePlainCube() == atRest) << "covered by the flames at shot " << shot;
        host.runFor(50);
    }
    EXPECT_EQ(board(), "avatar 3,0 cube 0,0 lit 1,0");
}

TEST_F(FireAndGasTest, GasFillsWhatItCanReachAndExplodesAtAFlame) {
    // In the case with two pushes, the first one puts a cube on 2,0, where the gas was released.
    // The gas still spreads from the other cells it holds: the second push, from 3,1 to 4,1, opens
    // 3,1 and through it 3,2. The next case has a flame on 3,2, and the explosion reaches the
    // avatar on 3,1.
    expectAll({
        {"a plain gas vanishes", "A c L", "gas 1 0, right, right", "won"},
        {"walls, cubes and blocks hold it", "A |. f c . / - w . - -", "gas 2 0",
         "avatar 0,0 cube 3,0 wood 1,1 gas 1,0 2,0 2,1"},
        {"a lit burner", "A |c f . * w w f", "gas 2 0", "avatar 0,0 cube 1,0 lit 4,0"},
        {"a burner that is turned on", "A S0 |f B0 w", "gas 2 0, right", "avatar 1,0 lit 3,0"},
        {"a neighbouring fire", "A S0 |fB0 . . f . w", "gas 5 0, right", "avatar 1,0 lit 2,0"},
        {"around an avatar that has never moved", "A . f *", "gas 2 0", "hurt deathFire"},
        {"it follows a plain gas", "A |f c .", "gas 1 0, gas 2 0", "avatar 0,0 gas 1,0 2,0 3,0"},
        {"it follows a pushed cube", "- A - / f c ^. / - . -", "gas 0 1, down",
         "avatar 1,1 cube 1,2 gas 1,0 0,1 1,1 2,1"},
        {"onto a flame", "- A - / f c * / - . -", "gas 0 1, down", "hurt deathFire"},
        {"from the cells that it covers when a cube stands on its start", "A c f . / - . ^. c . / - - - .",
         "gas 2 0, right, down, right, right", "avatar 3,1 cube 2,0 4,1 gas 0,0 1,0 2,0 3,0 1,1 2,1 3,1 3,2"},
        {"and so onto a flame", "A c f . / - . ^. c . / - - - *", "gas 2 0, right, down, right, right",
         "hurt deathFire"},
    });
}

TEST_F(FireAndGasTest, MergedGasIsOneCloud) {
    // In the case of the joining push, the step right moves the cube from 1,1 to 2,1 and so opens
    // the way between the clouds released on 1,0 and 1,2. The step back left onto the switch
    // lights the burner on 1,0, and the one cloud hurts the avatar on 0,1.
    expectAll({
        {"lit in the new half, it hurts in the old", "A f f B0 / S0 - - -", "gas 1 0, gas 2 0, down",
         "hurt deathFire"},
        {"the new half's wait tries the whole cloud", "A f f *", "gas 1 0, gas 2 0", "hurt deathFire"},
        {"lit in the old half, it burns what borders on the new", "A S0 |B0 f f . w / - - - - - f -",
         "gas 3 0, gas 4 0, right", "avatar 1,0 lit 2,0"},
        {"a push that joins two clouds makes one", "- fB0 - / AS0 c . / - f -",
         "gas 1 0, gas 1 2, right, left", "hurt deathFire"},
        {"a gas made between two clouds joins both", "A S0 |fB0 f f", "gas 2 0, gas 4 0, gas 3 0, right",
         "avatar 1,0 lit 2,0"},
    });
}

TEST_F(FireAndGasTest, AMeltFreesItsCellForTheGasBesideItOrOverIt) {
    // From the third case on, the avatar pushes the cube onto 3,0, a cell that already holds gas.
    // While the cube stands there, it closes the way to the left. Melting it, turning it to gas or
    // pushing it on opens that way, and the gas fills the row as far as 0,0.
    expectAll({
        {"it flows over the puddle", "A . |f c . .", "gas 2 0, melt 3 0 neutral",
         "avatar 0,0 neutral 3,0 gas 2,0 3,0 4,0 5,0"},
        {"and onto a flame", "A . |f c * .", "gas 2 0, melt 3 0 neutral", "avatar 0,0 neutral 3,0 lit 4,0"},
        {"a cube melted in the gas lets it spread", "A . c . f . L",
         "gas 4 0, right, right, melt 3 0 neutral", "avatar 2,0 neutral 3,0 gas 0,0 1,0 2,0 3,0 4,0 5,0 6,0"},
        {"so does one turned to gas there", "A . c . f . L", "gas 4 0, right, right, gas 3 0",
         "avatar 2,0 gas 0,0 1,0 2,0 3,0 4,0 5,0 6,0"},
        {"and one pushed on", "A . c . f . L", "gas 4 0, right, right, right",
         "avatar 3,0 cube 4,0 gas 0,0 1,0 2,0 3,0 4,0 5,0 6,0"},
        {"onto a flame", "* A c . f . L", "gas 4 0, right, melt 3 0 neutral", "hurt deathFire"},
    });
}

TEST_F(FireAndGasTest, AGasThatSpreadsIntoAnExplodingCloudExplodesWithIt) {
    open("fB0 f A S0");
    play("gas 0 0");
    // This must not wait for the new gas: the cloud on 0,0 has to explode while the puff on 1,0 is
    // still playing. The late gas then spreads by way of 2,0 to the avatar on the switch, and has
    // to carry the explosion there.
    releaseGas(1, 0);
    host.tapKey(KeyCodes::RIGHT);
    game.waitUntil("the explosion", [&] { return timesPlayed("gasCubeExplode") == 1; });
    ASSERT_FALSE(player().tile(2, 0).hasFlammableGas) << "the puff is still playing";
    player().awaitRest();
    EXPECT_EQ(board(), "hurt deathFire");
}

TEST_F(FireAndGasTest, AGasThatJoinsAnExplodingCloudJoinsItsExplosion) {
    open("fB0 f |A S0");
    // The wall to the left of the avatar's cell keeps both gases away from it, so that this time
    // the explosion can be watched to its end.
    play("gas 0 0");
    releaseGas(1, 0);
    host.tapKey(KeyCodes::RIGHT);
    game.waitUntil("the explosion", [&] { return timesPlayed("gasCubeExplode") == 1; });
    const auto firstCloud = player().tile(0, 0).gasHolder;
    ASSERT_FALSE(player().tile(1, 0).hasFlammableGas) << "the puff is still playing";

    int lastFrame = firstCloud->currentFrame();
    // The frame is checked on each turn of the wait, because a restart of the explosion in the
    // first cell would show only as a step backwards at the moment of the merge.
    game.waitUntil("the merge", [&] {
        EXPECT_GE(firstCloud->currentFrame(), lastFrame) << "the burning cell starts again";
        lastFrame = firstCloud->currentFrame();
        return player().tile(1, 0).hasFlammableGas;
    });
    const auto joined = player().tile(1, 0).gasHolder;
    host.runFor(100);
    EXPECT_EQ(joined->playingLabel(), "ignite");

    player().awaitRest();
    EXPECT_EQ(board(), "avatar 3,0 lit 0,0");
    EXPECT_EQ(joined->currentFrame(), brax::DisplayUtils::findFrameByLabel(*joined, "ignited"))
        << "its explosion is played to the end";
    // Although two cubes' gas went up, it is one explosion, with one sound and one report.
    EXPECT_EQ(timesPlayed("gasCubeExplode"), 1);
    EXPECT_EQ(std::ranges::count(game.tasks, "tq_ignited_gas_1"), 1);
}

TEST_F(FireAndGasTest, ACellThatAnExplodingCloudSpreadsToJoinsTheOneExplosion) {
    // The plain cube on 2,0 holds the gas within 0,0 and 1,0. The step up onto the switch lights
    // the burner on 0,1, and the cube burning there ignites the cloud next to it.
    open("f . c S0 . / fB0 - - A -");
    play("gas 0 0");
    host.tapKey(KeyCodes::UP);
    game.waitUntil("the explosion",
                   [&] { return player().tile(0, 0).gasHolder->playingLabel() == "ignite"; });
    // Space and then right pull the cube along from 2,0 to 3,0. This opens 2,0 to the gas while
    // the explosion is still playing.
    host.tapKey(KeyCodes::SPACE);
    host.tapKey(KeyCodes::RIGHT);
    game.waitUntil("the pull", [&] { return player().tile(2, 0).hasFlammableGas; });
    host.runFor(100);
    EXPECT_EQ(player().tile(2, 0).gasHolder->playingLabel(), "ignite");
    player().awaitRest();
    EXPECT_EQ(board(), "avatar 4,0 cube 3,0 lit 0,1");
    EXPECT_EQ(std::ranges::count(game.tasks, "tq_ignited_gas_1"), 1);
}

TEST_F(FireAndGasTest, AGasMergesWhereItWasReleasedWhicheverCubeIsSelectedByThen) {
    open("A |f . |f |c / - . c - -");
    play("gas 1 0");
    releaseGas(3, 0);
    ASSERT_EQ(room().flammableGases().count(), 1U) << "the puff is still playing";
    // Selects another cube during the puff. This one borders on the first cloud, whereas 3,0 has a
    // wall on both sides. If the new gas were placed at the selected cube, it would merge and
    // leave one cloud; placed where it was released, it makes a second.
    host.click(player().centreOf(2, 1));
    ASSERT_TRUE(room().phaseCtrl());
    host.runFor(1000);
    EXPECT_EQ(room().flammableGases().count(), 2U);
}

TEST_F(FireAndGasTest, TheWaitOfAGasEndsWithItsLevel) {
    open("A . f * w");
    releaseGas(2, 0);
    game.waitUntil("the cloud", [&] { return player().tile(0, 0).hasFlammableGas; });
    // The restart falls between the arrival of the gas at the avatar and its explosion at the
    // flame on 3,0. A wait that outlived the level would set off that explosion in the new
    // attempt, so the room must stay untouched for three seconds.
    game.click(room().hudLayer().localRestartBtn());
    host.runFor(3000);
    EXPECT_EQ(board(), "avatar 0,0 cubeFlam 2,0 wood 4,0 lit 3,0");
    EXPECT_EQ(timesPlayed("gasCubeExplode"), 0);
}

TEST_F(FireAndGasTest, ACubeThatCatchesFireUnderItsDialogBurnsAsUsual) {
    open("A |* f . . f w");
    // The gas reaches the flame on 1,0 only after a while, which leaves time to open the dialog of
    // the cube on 5,0 before the fire gets there.
    releaseGas(2, 0);
    player().clickCube(5, 0);
    PhaseDialogPlayer dialog(game);
    dialog.dragKnobTo(zolt::State::LIQUID);
    // The knob alone already changes the state of the cube, before the dialog is closed. The fire
    // thus finds a cube that counts as liquid, and it must still burn up together with the block
    // and leave no puddle.
    ASSERT_EQ(room().getCubeByGridIDX(5, 0)->currentState, "liquid");

    player().awaitRest();
    EXPECT_EQ(board(), "avatar 0,0 lit 1,0");
    EXPECT_FALSE(dialog.dialog().parent());
    // These flags belong to the whole game and not to the dialog, so they have to be reset even
    // when the fire, and not the player, ends the dialog.
    EXPECT_FALSE(GameData::somethingOverScreen() || GameData::CONFIGURE_MODE);
}

} // namespace

} // namespace tests
