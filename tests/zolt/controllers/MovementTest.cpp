/*
 * Walks the avatar by key, by pointer and by tablet command, and checks where it comes to rest and
 * what it pushes, pulls or sets off. The table tests play a whole script and compare the final
 * board. The others drive the host's keys and pointer themselves, so that input can overlap a step
 * under way, and call settle before they compare.
 */
#include "brax/io/KeyCodes.hpp"
#include "zolt/RoomTest.hpp"
#include "zolt/controllers/playerMovement/KeyboardMovement.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/CubeOverlay.hpp"

namespace tests {

namespace {

using brax::KeyCodes;

class MovementTest : public RoomTest {
protected:
    using RoomTest::RoomTest;

    // The board is read only once the avatar rests, since a step takes time after the input that
    // began it.
    std::string settle() {
        player().awaitRest();
        return board();
    }

    // Leaves the button down, so the run goes on after the call. A test that needs a second press
    // goes through holdOn, which releases it.
    void press(int x, int y) {
        host.movePointer(player().centreOf(x, y));
        host.pressPointer();
    }

    /// Holds the button on the cell until the avatar stands still.
    std::string holdOn(int x, int y) {
        press(x, y);
        settle();
        host.releasePointer();
        return board();
    }
};

TEST_F(MovementTest, StepsPushAndPull) {
    // Blocked commands stay in the scripts on purpose. In the inner wall case the first right and
    // the last left both fail, one on each side of the same wall, and the avatar gets to 1,0 by
    // way of the lower row. In the coupler case the first step pulls the cube from 0,0 to 1,0; the
    // second coupler lets it go, so it stays there while the avatar walks on to 3,0.
    expectAll({
        {"a step", "A . / . .", "right, down, left", "avatar 0,1"},
        {"an inner wall closes both sides", "A |. / . .", "right, down, right, up, left", "avatar 1,0"},
        {"a block is a wall", "A w", "right", "avatar 0,0 wood 1,0"},
        {"a gap without walls is crossed", "A ~ ~ .", "right", "avatar 3,0"},
        {"but not into a block beyond it", "A ~ w .", "right", "avatar 0,0 wood 2,0"},
        {"a push", "A c a", "right", "avatar 1,0 cube 2,0 acidic 2,0"},
        {"no push into a cube", "A c c .", "right", "avatar 0,0 cube 1,0 2,0"},
        {"no push into a block", "A c w", "right", "avatar 0,0 cube 1,0 wood 2,0"},
        {"no push through a wall", "A c |.", "right", "avatar 0,0 cube 1,0"},
        {"no push into a gap", "A c ~ .", "right", "avatar 0,0 cube 1,0"},
        {"a push and a pull at once", "c A f .", "coupler, right", "avatar 2,0 cube 1,0 cubeFlam 3,0"},
        {"no pull without the coupler", "c A . .", "coupler, right, coupler, right", "avatar 3,0 cube 1,0"},
        {"no pull through a wall", "c |A .", "coupler, right", "avatar 2,0 cube 0,0"},
    });
}

TEST_F(MovementTest, TheCellReachedDecides) {
    // Strength is tested at its limits: pH 3 and 11 can be crossed, 2 and 12 kill. A switch acts
    // when it is entered, not when it is left: right lights the burner, left changes nothing, and
    // the second right puts it out.
    expectAll({
        {"the lift", "A L", "right", "won"},
        {"weak liquids", "A p3 p11 L", "right, right, right", "won"},
        {"a strong acid", "A p2", "right", "hurt deathPuddle"},
        {"a strong base", "A p12", "right", "hurt deathPuddle"},
        {"a lift in acid", "A La", "right", "hurt deathPuddle"},
        {"a lit burner", "A *", "right", "hurt deathFire"},
        {"an unlit burner", "A B0 S0", "right", "avatar 1,0"},
        {"a switch lights its burner", "A S0 B0 B1 S1", "right", "avatar 1,0 lit 2,0"},
        {"and puts it out again", "A S0 B0", "right, left, right", "avatar 1,0"},
        {"of two burners it works the last", "A S0 B0 B0", "right", "avatar 1,0 lit 3,0"},
    });
}

TEST_F(MovementTest, TheAvatarTurnsToACubeButNotToAWallAndAwayFromWhatItCouples) {
    open("A c / c .");
    play("up");
    EXPECT_EQ(room().avatar->currentLabel(), "down");
    play("right");
    EXPECT_EQ(room().avatar->currentLabel(), "right");
    play("coupler");
    // Left is away from the cube at 1,0, which the avatar faced. Turning from the cube below it
    // would have given up.
    EXPECT_EQ(room().avatar->currentLabel(), "left");
}

TEST_F(MovementTest, AHeldKeyWalksOnUntilItIsReleasedOrAnotherGoesDown) {
    open("A . . . . . / . . . . . . / . . . . . .");
    host.pressKey(KeyCodes::D);
    host.runFor(300);
    host.releaseKey(KeyCodes::D);
    EXPECT_EQ(settle(), "avatar 2,0");

    host.pressKey(KeyCodes::RIGHT);
    host.pressKey(KeyCodes::S);
    // S went down last and is still held, so the avatar finishes its step to 3,0 and then walks
    // down to the bottom row.
    host.releaseKey(KeyCodes::RIGHT);
    EXPECT_EQ(settle(), "avatar 3,2");
    EXPECT_EQ(room().avatar->position(), player().tile(3, 2).position());

    host.pressKey(KeyCodes::A);
    host.tapKey(KeyCodes::SPACE);
    EXPECT_EQ(settle(), "avatar 2,2");
}

TEST_F(MovementTest, AKeyReleasedBehindThePauseMenuIsNotHeldAfterwards) {
    open("A . . . . . . .");
    game.hover(room().hudLayer().menuBtn());
    host.pressKey(KeyCodes::RIGHT);
    openMenu();
    host.releaseKey(KeyCodes::RIGHT);
    EXPECT_EQ(settle(), "avatar 1,0");
    EXPECT_EQ(play("right"), "avatar 1,0");

    game.click(room().resumeBtn());
    // If RIGHT still counted as held, the avatar could walk on by itself during this wait, before
    // the pointer is used.
    host.runFor(500);
    EXPECT_EQ(holdOn(3, 0), "avatar 3,0");
}

TEST_F(MovementTest, AClickMakesOneStepAndAHeldButtonWalksToTheCell) {
    open("A . . c . . . ~ . / . . . . . . . . .");
    host.click(player().centreOf(5, 0));
    EXPECT_EQ(settle(), "avatar 1,0 cube 3,0");
    EXPECT_EQ(holdOn(2, 1), "avatar 1,0 cube 3,0") << "neither row nor column";
    // The run starts at 1,0 and meets the cube at 3,0, so its last step pushes the cube to 5,0.
    EXPECT_EQ(holdOn(4, 0), "avatar 4,0 cube 5,0");
    EXPECT_EQ(holdOn(8, 0), "avatar 5,0 cube 6,0") << "the cube stops at the gap";

    open("A . ~ . / . |. . L");
    // A pointer run stops before a gap, although the command right crosses one.
    EXPECT_EQ(holdOn(3, 0), "avatar 1,0");
    EXPECT_EQ(holdOn(1, 1), "avatar 1,1");
    EXPECT_EQ(holdOn(0, 1), "avatar 1,1");
    press(3, 1);
    game.waitUntil("the lift", [&] { return timesPlayed("reachedPortal") == 1; });
}

// The switch at 1,0 lies on the way and lights the burner under the flammable cube just below it.
// The avatar is hurt there, two steps before the lift, and a second attempt begins.
TEST_F(MovementTest, AHurtEndsAMouseRunShortOfTheLift) {
    open("A S0 . L / - fB0 - -");
    press(3, 0);
    awaitAttempt(2);
    EXPECT_EQ(timesPlayed("reachedPortal"), 0);
}

TEST_F(MovementTest, CubesIgnoreThePointerDuringAMouseRun) {
    open("A . . / c . .");
    const auto& button = room().getCubeByGridIDX(0, 1)->cubeOverlayRef->button();
    press(2, 0);
    EXPECT_FALSE(game.reachablePoint(button));
    settle();
    EXPECT_TRUE(game.reachablePoint(button));
}

TEST_F(MovementTest, KeysAndPointerNeverWalkAtOnce) {
    open("A . . / . . . / . . .");
    host.tapKey(KeyCodes::RIGHT);
    // Comes while the key's step is under way and must be dropped, not queued: otherwise the
    // avatar would end below the top row.
    host.click(player().centreOf(0, 1));
    EXPECT_EQ(settle(), "avatar 1,0");

    host.click(player().centreOf(1, 1));
    host.tapKey(KeyCodes::RIGHT);
    room().keyboardMovement->tabletMoveDir("right");
    EXPECT_EQ(settle(), "avatar 1,1");
    EXPECT_EQ(room().avatar->position(), player().tile(1, 1).position());
}

TEST_F(MovementTest, OnATabletEveryRunIsOneStep) {
    host.options().info.playerType = "Desktop";
    open("A . . . .");
    host.pressKey(KeyCodes::RIGHT);
    EXPECT_EQ(settle(), "avatar 1,0");
    // An unknown direction is ignored and does not block the command after it. RIGHT is still down
    // as well, but its run ended after one step.
    room().keyboardMovement->tabletMoveDir("sideways");
    room().keyboardMovement->tabletMoveDir("right");
    EXPECT_EQ(settle(), "avatar 2,0");
}

} // namespace

} // namespace tests
