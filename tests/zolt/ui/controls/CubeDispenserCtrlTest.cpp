/*
 * Covers how a dispenser serves the avatar: who is in reach, how its popup opens and closes, and
 * what becomes of a cube while it is coming out. Rooms are drawn as small text pictures, where A
 * is the avatar and D with a digit is a dispenser holding that many cubes. A test either plays
 * whole actions, or uses order and then acts while the cube is still on its way.
 */
#include "zolt/ui/controls/CubeDispenserCtrl.hpp"

#include "brax/io/KeyCodes.hpp"
#include "platform/display/Stage.hpp"
#include "zolt/RoomTest.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"

namespace tests {

namespace {

using brax::KeyCodes;

class CubeDispenserCtrlTest : public RoomTest {
protected:
    // The drawn rooms that use this hold a single dispenser, so the first is the one meant.
    zolt::CubeDispenserCtrl& dispenser() { return *room().dispensers.first(); }

    // Opens the popup and chooses, but does not wait for the cube, so a caller can act while it
    // comes out. The cell is taken from the dispenser, which lets this serve any picture.
    void order(std::string_view kind) {
        const auto& cell = dispenser().parentTile->data;
        ASSERT_TRUE(player().clickDispenser(cell.gridX, cell.gridY));
        player().chooseCube(kind);
    }
};

TEST_F(CubeDispenserCtrlTest, ServesAnAvatarWithinReach) {
    // Each case gives a name, a picture, the actions and the board expected after them. In the
    // first, the cube appears on the dispenser at 1,0, and the step right pushes it to 2,0 while
    // the avatar takes its place. A dispenser drawn as D1 gives nothing on a second request.
    expectAll({
        {"beside it", "A D1 .", "dispense 1 0 cube, right", "avatar 1,0 cube 2,0"},
        {"across a corner", "A . / . D1", "dispense 1 1 cubeFlam", "avatar 0,0 cubeFlam 1,1"},
        {"not across a closed corner", "A . / . |^D1", "dispense 1 1 cube", "avatar 0,0"},
        {"not through a wall", "A |D1", "dispense 1 0 cube", "avatar 0,0"},
        {"not after it has left", ". A D1", "left, dispense 2 0 cube", "avatar 0,0"},
        {"no more than it holds", "A D1 .", "dispense 1 0 cube, gas 1 0, dispense 1 0 cube", "avatar 0,0"},
        {"its cube holds gas back", "A D1 f", "dispense 1 0 cube, gas 2 0", "avatar 0,0 cube 1,0 gas 2,0"},
    });
}

TEST_F(CubeDispenserCtrlTest, ACubeCannotBeMovedUntilItIsOutAndBlocksTheNext) {
    open("A D2 .");
    order("cube");
    // Pressed while the cube is still coming out. Had it counted as a push, the cube would end at
    // 2,0 with the avatar at 1,0.
    host.tapKey(KeyCodes::RIGHT);
    player().awaitRest();
    EXPECT_EQ(board(), "avatar 0,0 cube 1,0");

    // The rim of the button shows beside the cube.
    game.click(dispenser().overlay().interactButton());
    EXPECT_FALSE(room().cubeSelectPopup->parent());
    // One of the two cubes is out, and the click on the rim neither opened the popup nor took the
    // other.
    EXPECT_EQ(dispenser().overlay().numText().text(), "1");
}

TEST_F(CubeDispenserCtrlTest, AChoiceMadeAsTheAvatarStepsOutOfReachGivesNoCube) {
    for (const char* kind : {"cube", "cubeFlam"}) {
        // Onto the dispenser's own cell, and away from it.
        for (const auto key : {KeyCodes::RIGHT, KeyCodes::LEFT}) {
            open(". A D2 .");
            game.click(dispenser().overlay().interactButton());
            host.runFor(500);
            host.tapKey(key);
            // Two frames are enough for the step to begin but not to end, so the choice falls
            // while the avatar is between cells.
            host.runFrames(2);
            player().chooseCube(kind);
            player().awaitRest();
            EXPECT_EQ(board(), key == KeyCodes::RIGHT ? "avatar 2,0" : "avatar 0,0") << kind;
            EXPECT_FALSE(room().flamGame() || room().cubeSelectPopup->parent()) << kind;
            // A refused choice must not cost a cube, so both are still there.
            EXPECT_EQ(dispenser().numCubesLeft, 2) << kind;
        }
    }
}

TEST_F(CubeDispenserCtrlTest, ItsPanelsFitOnTheStageAndCloseWhenTheAvatarLeaves) {
    // The same corridor in row 0, 2 and 3, so the popup is placed at different heights.
    for (const char* picture : {". A D1", "- / - / . A D1", "- / - / - / . A D1"}) {
        open(picture);
        game.hover(dispenser().overlay());
        EXPECT_EQ(room().dispenserTooltip->parent(), &room().tooltipLayer());
        game.click(dispenser().overlay().interactButton());
        host.runFor(500);
        const auto box = room().cubeSelectPopup->getBounds(nullptr);
        EXPECT_TRUE(box.y >= 0 && box.y + box.height <= 640) << picture;

        play("left");
        EXPECT_FALSE(room().cubeSelectPopup->parent() || room().dispenserTooltip->parent());
    }
}

TEST_F(CubeDispenserCtrlTest, ItsChoiceOpensAwayFromTheAvatarAndWithinTheStage) {
    // Either the level or the picture is set and the other is null. The flag tells whether the
    // popup can be kept clear of the avatar.
    struct Visit {
        const char* level;
        const char* picture;
        const char* actions;
        bool hasRoomAway;
    };
    for (const Visit& visit : {
             Visit{"12ID", nullptr, "right, down, right, up, up, up", true},
             Visit{"21ID", nullptr, "up, up", true},
             Visit{nullptr, "- / - / A / D1", "", true},
             Visit{nullptr, ". / . / D1 / A", "", true},
             Visit{nullptr, "- / - / D1 A", "", true},
             // Above the top rows there is no room.
             Visit{nullptr, "D1 / A", "", false},
         }) {
        SCOPED_TRACE(visit.level ? visit.level : visit.picture);
        if (visit.level)
            enter(game.openLevel(visit.level));
        else
            open(visit.picture);
        player().skipGuide();
        player().awaitRest();
        if (*visit.actions) play(visit.actions);
        const zolt::TileCtrl& stand = *room().avatar->currTile;
        for (const auto& each : room().dispensers)
            if (each->isInReachOf(stand)) game.click(each->overlay().interactButton());
        host.runFor(1000);
        ASSERT_TRUE(room().cubeSelectPopup && room().cubeSelectPopup->parent());

        const auto box = room().cubeSelectPopup->getBounds(nullptr);
        const platform::Rectangle stage{0, 0, platform::Stage::AUTHORED_WIDTH,
                                        platform::Stage::AUTHORED_HEIGHT};
        // The part of the popup that lies on the stage equals the whole popup just when no edge
        // sticks out.
        EXPECT_EQ(box.intersection(stage), box);
        if (visit.hasRoomAway) {
            // The tip of the popup's tail may reach the rim of the robot's cell.
            const auto robot = room().avatar->currTile->getBounds(nullptr).inflated(-10, -10);
            EXPECT_FALSE(box.intersects(robot)) << board();
        }
    }
}

TEST_F(CubeDispenserCtrlTest, TheMinigameIsWonOnceALevelAndEachCubeHasItsOwnPreview) {
    open("A D3");
    play("dispense 1 0 cubeFlam");
    // Restarting puts the room back but keeps the win in the minigame, so the next flammable cube
    // comes without it.
    game.click(room().hudLayer().localRestartBtn());
    player().awaitRest();

    const auto& mount = dispenser().clip("art_mc.mount_mc");
    const auto& preview =
        dynamic_cast<platform::MovieClip&>(*mount.getChildAt(0)).clip("content_mc.cubeArt_mc.moreArt_mc");
    order("cubeFlam");
    EXPECT_FALSE(room().flamGame());
    EXPECT_EQ(preview.currentLabel(), "flammable");
    player().awaitRest();
    // Melting the cube clears the dispenser's cell, which has to be free before another can come
    // out.
    play("melt 1 0 neutral");
    order("cube");
    EXPECT_EQ(preview.currentLabel(), "regular");

    // Opening a level afresh forgets the win, so the minigame is asked for again.
    open("A D1");
    order("cubeFlam");
    EXPECT_TRUE(room().flamGame());
}

TEST_F(CubeDispenserCtrlTest, ACubeThatCatchesFireOnItsWayOutBurnsAway) {
    open("A . / . D2");
    // The first cube gets the minigame out of the way and is melted to free the cell, so that the
    // second starts to come out at once.
    play("dispense 1 1 cubeFlam, melt 1 1 neutral");
    order("cubeFlam");
    const auto cube = room().cubes().last();
    // Lit straight after the order, before the cube has come to rest.
    cube->ignite();
    game.waitUntil("the ashes to go", [&] { return !cube->parent(); });
    // Neither the tile's fire nor the dispenser's busy state may outlast the cube, or the cell
    // would be left blocked.
    EXPECT_FALSE(player().tile(1, 1).isOnFire || dispenser().isDispensing());
    EXPECT_EQ(room().objectLayer().numChildren(), 0);
}

} // namespace

} // namespace tests
