/*
 * Plays rooms from short board texts or from the game's own levels, then compares the board, the
 * attempt count, the sounds and the HUD texts. The first fixture covers what happens between
 * rooms: the wait before a retry, the faders, the pause menu and keys held across them. The second
 * turns on the developer edition and feeds level and sequence files to its buttons through an
 * answered file dialog; a refused file must leave the room alone, and an accepted one must record
 * no progress. Keys pressed under a fader are dropped, so the timing of a press against the fader
 * matters.
 */
#include "brax/io/KeyCodes.hpp"
#include "driver/EditorPlayer.hpp"
#include "driver/PhaseDialogPlayer.hpp"
#include "platform/io/Files.hpp"
#include "support/Paths.hpp"
#include "zolt/RoomTest.hpp"
#include "zolt/controllers/playerMovement/KeyboardMovement.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/CubeOverlay.hpp"
#include "zolt/ui/screens/LevelSelectScreen.hpp"
#include "zolt/ui/screens/OutroScreen.hpp"

namespace tests {

namespace {

using brax::KeyCodes;
using zolt::GameData;

std::size_t countTree(const platform::DisplayObject& root) {
    std::size_t count = 1;
    if (const auto* sprite = root.asSprite())
        for (const auto& child : sprite->children()) count += countTree(*child);
    return count;
}

class GameplayScreenTest : public RoomTest {
protected:
    using RoomTest::RoomTest;

    std::string hudText(const std::string& field) {
        return room().hudLayer().child<platform::TextField>("title_mc." + field).text();
    }

    // The frame each tile shows. A retry must bring the same ones back, so that the room also
    // looks the same and does not merely play the same.
    std::vector<int> floorLooks() {
        return room().allTileCtrls().map([](const auto& tile) { return tile->currentFrame(); }).iterator();
    }

    static std::vector<std::string> walkthroughOf(const std::string& level) {
        return tools::RoomPlayer::actionsOf(
            platform::readFile(sourceFolder() / "tests/walkthroughs" / (level + ".walk")));
    }

    /// Follows the walkthrough of the level that is showing.
    void solve() {
        // The walkthrough is read once, for the level showing now, and has to be followed from its
        // start. A failed assertion ends only this helper, not the test that called it.
        for (const auto& action : walkthroughOf(room().currLevelName())) player().perform(action);
        ASSERT_EQ(board(), "won") << room().currLevelName();
    }

    /// Sets the room on a course that hurts the avatar about two seconds later.
    void lightTheFuse() {
        // Needs a cube at 3,0 that harms the avatar when it evaporates, such as a flammable one
        // beside a lit burner.
        player().clickCube(3, 0);
        tools::PhaseDialogPlayer(game).evaporate();
    }
};

TEST_F(GameplayScreenTest, AHurtRebuildsTheSameRoomOnceASecondAfterTheFirstReport) {
    open("a . A c . . . . . . .");
    const auto looks = floorLooks();
    EXPECT_EQ(play("right, coupler, left, left, left"), "hurt deathPuddle");
    host.runFor(600);
    // A second hurt at 600 ms must not start the wait over: at 980 ms the attempt is still 1, and
    // at 1020 ms it is 2 instead of only at 1600.
    room().resetBecauseHurt(GameData::FIRE_HURT);
    host.runFor(380);
    EXPECT_EQ(GameData::attemptNum, 1);
    host.runFor(40);
    EXPECT_EQ(GameData::attemptNum, 2);

    EXPECT_EQ(play("right"), "avatar 2,0 cube 3,0 acidic 0,0") << "keys wait for the fader";
    // With the coupler still on, the cube next to the avatar would have followed to 2,0.
    EXPECT_EQ(play("left"), "avatar 1,0 cube 3,0 acidic 0,0") << "the coupler is off";
    EXPECT_EQ(floorLooks(), looks);
    EXPECT_EQ(GameData::attemptNum, 2);
}

TEST_F(GameplayScreenTest, ThePauseMenuNeitherRevivesAHurtAvatarNorLetsANewOneWalk) {
    open("A a L");
    play("right");
    openMenu();
    game.click(room().resumeBtn());
    ASSERT_EQ(GameData::attemptNum, 1);
    // The lift is one step past the puddle, so a revived avatar would win the level with this key.
    host.tapKey(KeyCodes::RIGHT);
    awaitAttempt(2);
    player().awaitRest();

    play("right");
    openMenu();
    // The menu is left open this time, and the retry comes in behind it; its avatar must not take
    // the key below.
    awaitAttempt(3);
    player().awaitRest();
    EXPECT_EQ(play("right"), "avatar 0,0 acidic 1,0");
    EXPECT_EQ(timesPlayed("reachedPortal"), 0);
}

TEST_F(GameplayScreenTest, AGuideThatClosesOverThePauseMenuLeavesTheKeysPaused) {
    enter(game.openLevel("2ID"));
    openMenu();
    // As when the last step of a level ends behind the menu.
    room().keyboardMovement->onWin.trigger();
    game.waitUntil("the fader to close", [&] { return room().isAtRest(); });
    player().skipGuide();
    for (const int key : {KeyCodes::LEFT, KeyCodes::RIGHT, KeyCodes::UP, KeyCodes::DOWN}) {
        host.tapKey(key);
        EXPECT_TRUE(room().isAtRest());
    }
}

TEST_F(GameplayScreenTest, TheNextRoomWaitsForTheSuccessFaderAndForgetsTheHeldKey) {
    enter(game.openLevel("7ID"));
    auto actions = walkthroughOf("7ID");
    ASSERT_EQ(actions.back(), "left");
    // The last step, which wins the level, is kept back and made with a key that stays down into
    // the next room.
    actions.pop_back();
    for (const auto& action : actions) player().perform(action);

    host.pressKey(KeyCodes::LEFT);
    game.waitUntil("the next level", [&] { return room().currLevelName() == "8ID"; });
    enter(room());
    const std::string start = board();
    host.releaseKey(KeyCodes::LEFT);
    // Pressed anew, but still under the fader, so the press must not be saved up for the moment it
    // lifts.
    host.pressKey(KeyCodes::LEFT);
    game.waitUntil("the fader to lift", [&] { return room().isAtRest(); });
    EXPECT_EQ(board(), start);
    // A held left could also have walked the avatar to harm and back to the same board by way of a
    // retry; the attempt count and the missing sound rule that out.
    EXPECT_EQ(GameData::attemptNum, 1);
    EXPECT_EQ(timesPlayed("ouchSizzle"), 0);

    host.releaseKey(KeyCodes::LEFT);
    player().perform("left");
    EXPECT_NE(board(), start);
}

TEST_F(GameplayScreenTest, SpaceUnderEitherFaderLeavesTheCouplerAlone) {
    const auto tapSpaceUnderTheFader = [&] {
        // Makes sure the key does land under the fader, or the checks after it would prove
        // nothing.
        ASSERT_FALSE(room().isAtRest());
        host.tapKey(KeyCodes::SPACE);
        game.waitUntil("the fader to lift", [&] { return room().isAtRest(); });
        EXPECT_FALSE(GameData::COUPLE_MODE_ON);
        EXPECT_FALSE(room().hudLayer().couplerBtn().isOn());
    };
    enter(game.openLevel("tut_1ID"));
    player().skipGuide();
    solve();
    enter(room());
    ASSERT_EQ(room().currLevelName(), "2ID");
    tapSpaceUnderTheFader();
    EXPECT_EQ(play("right, down, right, up, right, left"), "avatar 3,3 cube 5,3 7,3")
        << "the coupler pulls nothing";

    open("a A . c");
    play("left");
    awaitAttempt(2);
    tapSpaceUnderTheFader();
    // The avatar steps up beside the cube at 2,0 and back to 1,0. A coupler that was on would have
    // pulled the cube to 2,0.
    EXPECT_EQ(play("right, left"), "avatar 1,0 cube 3,0 acidic 0,0");
}

TEST_F(GameplayScreenTest, AKeyHeldIntoTheLiftWalksTheNextRoomOnlyOncePressedAgain) {
    enter(game.openLevel("tut_4ID"));
    player().skipGuide();
    auto actions = walkthroughOf("tut_4ID");
    actions.pop_back();
    for (const auto& action : actions) player().perform(action);
    // Replaces the last step of the walkthrough with a way whose final move is down, the key that
    // is then held.
    play("up, right");

    // As a desktop repeats a held key.
    const auto repeatDown = [&] {
        host.pressKey(KeyCodes::DOWN);
        host.runFor(50);
    };
    host.pressKey(KeyCodes::DOWN);
    game.waitUntil("the next level", [&] { return room().currLevelName() == "5ID"; });
    enter(room());
    const std::string start = board();
    while (!room().isAtRest()) repeatDown();
    for (int i = 0; i < 10; ++i) repeatDown();
    EXPECT_EQ(board(), start);

    host.releaseKey(KeyCodes::DOWN);
    EXPECT_NE(play("down"), start);
}

TEST_F(GameplayScreenTest, EitherRestartEndsTheRetryWait) {
    open("A a");
    play("right");
    game.click(room().hudLayer().localRestartBtn());
    EXPECT_EQ(GameData::attemptNum, 1) << "the shutters close first";
    // Longer than the retry wait and the restart together: a wait that went on would make this
    // attempt 3.
    host.runFor(3000);
    EXPECT_EQ(GameData::attemptNum, 2);

    play("right");
    openMenu();
    game.click(room().restartBtn());
    EXPECT_EQ(GameData::attemptNum, 3);
    host.runFor(3000);
    EXPECT_EQ(GameData::attemptNum, 3);
    EXPECT_EQ(play("right"), "hurt deathPuddle");
}

TEST_F(GameplayScreenTest, ARetryClosesWhateverIsOpenWithoutAResult) {
    const std::function<void()> openers[] = {
        [&] { player().clickCube(1, 1); },
        [&] { player().clickDispenser(2, 0); },
        [&] {
            player().clickDispenser(2, 0);
            player().chooseCube("cubeFlam");
        },
    };
    for (const auto& openSomething : openers) {
        open(". A D1 f * / - c - - -");
        const int atRest = room().content().numChildren();
        // The fuse is lit first, so that the hurt arrives while the popup or minigame is open.
        lightTheFuse();
        openSomething();
        ASSERT_GT(room().content().numChildren(), atRest);
        awaitAttempt(2);
        player().awaitRest();
        EXPECT_EQ(room().content().numChildren(), atRest);
        EXPECT_FALSE(GameData::somethingOverScreen() || GameData::CONFIGURE_MODE);
        EXPECT_EQ(play("left"), "avatar 0,0 cube 1,1 cubeFlam 3,0 lit 4,0");
    }
}

TEST_F(GameplayScreenTest, ARoomThatHurtsAtOnceCanStillBeLeft) {
    open("A f f*");
    // Nothing is pressed: the burner under the second cube starts the harm again in each attempt.
    // Reaching the third shows that the loop is going when the menu opens.
    awaitAttempt(3);
    openMenu();
    game.click(room().lvlSelectBtn());
    game.awaitScreen<zolt::LevelSelectScreen>();
}

TEST_F(GameplayScreenTest, ARoomThatIsLeavingTakesNoMoreClicks) {
    enter(game.openLevel("tut_3ID"));
    player().skipGuide();
    openMenu();
    // Keeps the place of the button, to be clicked by point once the room is on its way out.
    const platform::Point restart = game.hover(room().restartBtn());
    const int menuParts = room().menuLayer().numChildren();
    game.click(room().lvlSelectBtn());
    // Before the next frame draws the level select screen over the room.
    host.click(restart);
    EXPECT_EQ(room().menuLayer().numChildren(), menuParts) << "no question of the lesson opens";
    game.awaitScreen<zolt::LevelSelectScreen>();
    EXPECT_FALSE(GameData::somethingOverScreen());
}

TEST_F(GameplayScreenTest, LeavingEndsTheRetryWait) {
    open("A a");
    play("right");
    openMenu();
    game.click(room().lvlSelectBtn());
    game.awaitScreen<zolt::LevelSelectScreen>();
    host.runFor(3000);
    EXPECT_EQ(GameData::attemptNum, 1);
    EXPECT_FALSE(room().avatar || GameData::somethingOverScreen());
}

TEST_F(GameplayScreenTest, ACubesTooltipComesWithThePointerAndGoesWithTheCube) {
    open("A S0 |fB0");
    game.hover(*room().getCubeByGridIDX(2, 0)->cubeOverlayRef);
    host.runFor(500);
    EXPECT_EQ(room().tooltipLayer().numChildren(), 1);
    // The step lands on the switch, which lights the burner under the cube and burns it while the
    // pointer still rests there.
    play("right");
    EXPECT_EQ(room().tooltipLayer().numChildren(), 0);
}

TEST_F(GameplayScreenTest, TwoHundredRestartsLeaveNoMoreObjectsThanOne) {
    open("A S0 |fB0 w L / D2 c |a b f");
    const auto restart = [&] {
        play("right");
        game.click(room().hudLayer().localRestartBtn());
        player().awaitRest();
    };
    // Each of the four footsteps is loaded when it is first heard.
    for (int i = 0; i < 15; ++i) play("down, up");
    // A first round before counting, so that what is made once and kept belongs to the baseline.
    restart();
    host.runFor(3000);
    const std::size_t shown = countTree(game.stage());
    // Live objects outside the stage tree: these must not grow at all, while the tree may by 10.
    const std::size_t others = platform::Object::liveCount() - shown;

    for (int i = 0; i < 200; ++i) restart();
    host.runFor(3000);
    EXPECT_LE(platform::Object::liveCount() - countTree(game.stage()), others);
    EXPECT_LE(countTree(game.stage()), shown + 10) << "idle animations bring in a drawing now and then";
}

class DeveloperBarTest : public GameplayScreenTest {
protected:
    DeveloperBarTest() : GameplayScreenTest({.host = {}, .edition = {.developer = true}}) {
        enter(game.openLevel("5ID"));
    }

    /// Without a text, the dialog is cancelled.
    void pick(std::string_view button, std::optional<std::string> text) {
        // The file is always called mine, the name that the title and the messages then show.
        if (text) host.answerFileDialog(mFolder.write("mine", *text));
        game.click(room().editorHud().clip(button));
        host.runFor(100);
    }

    void expectNoProgress() {
        // Waits for the outro, so that the records are looked at after the last win has been dealt
        // with.
        game.awaitScreen<zolt::OutroScreen>();
        EXPECT_FALSE(game.zirez().completedLevels.contains(true));
        EXPECT_THAT(game.tasks, testing::Not(testing::Contains(testing::HasSubstr("completed"))));
    }

    TempFolder mFolder;
};

TEST_F(DeveloperBarTest, NothingChangesUntilAFileIsAccepted) {
    const std::string start = board();
    for (const char* button : {"load_btn", "loadSeq_btn"}) {
        pick(button, std::nullopt);
        pick(button, "");
    }
    pick("load_btn", levelFrom(". L"));
    // One bad name refuses the whole list, even next to a good one. The others have separators
    // only, a path, a wildcard, a file ending, half a name or a suffix.
    for (const char* names :
         {"7ID,nowhere", "7ID\nnowhere", ", \r\n", "../final", "7*", "7ID.zlv", "7", "7ID(x)"})
        pick("loadSeq_btn", names);
    EXPECT_EQ(board(), start);

    // The room from before still belongs to the game: winning it leads to tut_6ID and records 5ID
    // at index 4.
    game.click(room().hudLayer().localRestartBtn());
    player().awaitRest();
    solve();
    EXPECT_EQ(room().currLevelName(), "tut_6ID");
    EXPECT_TRUE(game.zirez().completedLevels.getAt(4));
}

TEST_F(DeveloperBarTest, ALevelFileIsPlayedAndRetriedButNotRecorded) {
    pick("load_btn", levelFrom("a A L"));
    EXPECT_EQ(hudText("level_txt"), "mine");
    play("left");
    // The puddle forces a retry, which must bring back the level of the file, where one step to
    // the right wins.
    awaitAttempt(2);
    player().awaitRest();
    EXPECT_EQ(play("right"), "won");
    expectNoProgress();
}

TEST_F(DeveloperBarTest, ALevelFileAfterALessonOffersNoLesson) {
    enter(game.openLevel("tut_3ID"));
    player().skipGuide();
    pick("load_btn", levelFrom("A . L"));
    // The lesson asks a question before a restart; that must not outlive the lesson.
    game.click(room().hudLayer().localRestartBtn());
    host.runFor(3000);
    EXPECT_EQ(GameData::attemptNum, 2) << "no question holds the restart up";
    EXPECT_FALSE(room().intro->parent());
    EXPECT_EQ(play("right"), "avatar 1,0");
}

TEST_F(DeveloperBarTest, SpaceBehindTheEditorLeavesTheCouplerAlone) {
    open(". A c");
    tools::EditorPlayer editor(game);
    editor.open();
    host.tapKey(KeyCodes::SPACE);
    EXPECT_FALSE(GameData::COUPLE_MODE_ON);
    EXPECT_FALSE(room().hudLayer().couplerBtn().isOn());
    editor.press("back_btn");
    game.awaitScreen<zolt::GameplayScreen>();
    EXPECT_EQ(play("left"), "avatar 0,0 cube 2,0");
}

TEST_F(DeveloperBarTest, ASecondClickKeepsTheAnswerOfTheOpenDialog) {
    host.answerFileDialog(mFolder.write("mine", levelFrom("A L")));
    host.click(room().editorHud().clip("load_btn"));
    // No time passes for the dialog between the clicks, and only one answer is waiting. The second
    // click must neither use it up nor cancel it.
    host.click(room().editorHud().clip("load_btn"));
    host.runFor(100);
    EXPECT_EQ(hudText("level_txt"), "mine");
}

TEST_F(DeveloperBarTest, ALineBreakAtTheEndOfAFileSpoilsNoEntry) {
    // The wall comes last and closes the right side of the start cell. It blocks the step only if
    // the line break is kept out of its last field.
    pick("load_btn",
         "TileFloor_0_0_0_floor_0_0;TileFloor_2_0_0_floor_140_0;CharacterProtag_0_0_4_avatar_0_0;"
         "TileWallVertical_0_0_7_outer_70_0_right\r\n");
    player().awaitRest();
    EXPECT_EQ(play("right"), "avatar 0,0");
}

TEST_F(DeveloperBarTest, ACellHoldsOneCubeAndTheOthersAreCounted) {
    // The third cell holds a plain and a flammable cube. The first is kept, so a plain one is
    // pushed to 3,0, and the other makes up the 1 in the message.
    pick("load_btn", levelFrom("A . cf . ."));
    player().awaitRest();
    EXPECT_EQ(play("right, right"), "avatar 2,0 cube 3,0");
    EXPECT_EQ(hudText("objective_txt"), "The level was loaded without 1 repeated entry.");
}

TEST_F(DeveloperBarTest, ManyCopiesOfALevelMakeOneRoom) {
    const auto made = [&] {
        return std::vector{room().allTileCtrls().count(),
                           room().content().clip("floorLayer_mc").children().size(),
                           room().content().clip("wallLayer_mc").children().size(),
                           zolt::GameplayScreen::CURR_LEVEL.allWalls.count()};
    };
    const std::string level = platform::readFile(sourceFolder() / "content/data/levels/tut_1ID.zlv");
    pick("load_btn", level);
    const auto once = made();
    pick("load_btn", platform::join(std::vector(600, level), ";"));
    EXPECT_EQ(made(), once);
    // The level has 65 entries, and each of the 599 extra copies repeats them all: 599 * 65 =
    // 38935.
    EXPECT_EQ(hudText("objective_txt"), "The level was loaded without 38935 repeated entries.");
    player().awaitRest();
    for (const auto& action : walkthroughOf("tut_1ID")) player().perform(action);
    EXPECT_EQ(board(), "won");
}

TEST_F(DeveloperBarTest, EntriesOnLinesOfTheirOwnAreAllRead) {
    enter(game.openLevel("7ID"));
    player().awaitRest();
    const std::string start = board();
    // Walls are counted apart, as the board text does not name them.
    const std::size_t walls = zolt::GameplayScreen::CURR_LEVEL.allWalls.count();
    const std::string level = platform::readFile(sourceFolder() / "content/data/levels/7ID.zlv");
    pick("load_btn", platform::replaceEach(level, ";", ";\r\n") + "\n");
    player().awaitRest();
    EXPECT_EQ(board(), start);
    EXPECT_EQ(zolt::GameplayScreen::CURR_LEVEL.allWalls.count(), walls);
    EXPECT_EQ(hudText("objective_txt"), "");
    for (const auto& action : walkthroughOf("7ID")) player().perform(action);
    EXPECT_EQ(board(), "won");
}

TEST_F(DeveloperBarTest, ASequenceNamesItsLevelsWithOrWithoutBlanks) {
    pick("loadSeq_btn", "7ID, 8ID ,nowhere");
    EXPECT_EQ(hudText("objective_txt"),
              "The sequence \"mine\" names \"nowhere\", a level that does not exist.");
    pick("loadSeq_btn", " tut_1ID , 2ID ");
    player().skipGuide();
    solve();
    EXPECT_EQ(hudText("level_txt"), "Level 2");
}

TEST_F(DeveloperBarTest, ASequenceNamesItsLevelsOneALineOrByCommas) {
    pick("loadSeq_btn", "\n");
    EXPECT_EQ(hudText("objective_txt"), "The sequence \"mine\" names no level.");
    const std::string longName(60, 'x');
    pick("loadSeq_btn", "7ID\r\n" + longName + "\n");
    const auto& objective = room().hudLayer().child<platform::TextField>("title_mc.objective_txt");
    // Of the 60 letters the first 15 and the last 16 stay, with the ellipsis between them: 32
    // characters in all, so that the message fits its two lines.
    EXPECT_EQ(objective.text(), "The sequence \"mine\" names \"" + std::string(15, 'x') + "\u2026" +
                                    std::string(16, 'x') + "\", a level that does not exist.");
    EXPECT_FALSE(objective.overflows());
    EXPECT_EQ(objective.numLines(), 2);

    // The empty line and the comma at the end name nothing and are passed over.
    pick("loadSeq_btn", "tut_1ID\r\n\r\n2ID,\n");
    player().skipGuide();
    solve();
    EXPECT_EQ(hudText("level_txt"), "Level 2");
}

TEST_F(DeveloperBarTest, ARefusedFileIsNamedAndALongNameLosesItsMiddle) {
    const auto& title = room().hudLayer().child<platform::TextField>("title_mc.level_txt");
    const auto& objective = room().hudLayer().child<platform::TextField>("title_mc.objective_txt");
    const std::string longName =
        "Our class level about acids, bases and burning wood, made by group seven.zlv";
    host.answerFileDialog(mFolder.write(longName, levelFrom("A L")));
    game.click(room().editorHud().clip("load_btn"));
    host.runFor(100);
    EXPECT_FALSE(title.overflows());
    EXPECT_THAT(title.text(), testing::AllOf(testing::StartsWith("Our cl"), testing::HasSubstr("\u2026"),
                                             testing::EndsWith("n.zlv")));
    EXPECT_FALSE(title.lacksGlyphs());
    const std::string shown = title.text();

    host.answerFileDialog(mFolder.write("notes.zlv", "Dear parents"));
    game.click(room().editorHud().clip("load_btn"));
    host.runFor(100);
    EXPECT_EQ(objective.text(), "\"notes.zlv\" is not a level with a start point.");
    EXPECT_EQ(title.text(), shown) << "that room still plays";

    pick("loadSeq_btn", "7ID," + std::string(200, 'x'));
    EXPECT_FALSE(objective.overflows());
    EXPECT_THAT(objective.text(), testing::AllOf(testing::StartsWith("The sequence \"mine\" names \"xxx"),
                                                 testing::HasSubstr("x\u2026x"),
                                                 testing::EndsWith("x\", a level that does not exist.")));
    // Still the room of the first file, as both later ones were refused.
    EXPECT_EQ(play("right"), "won");
}

TEST_F(DeveloperBarTest, ASequenceFileIsPlayedThroughButNotRecorded) {
    pick("loadSeq_btn", "tut_1ID,2ID\n");
    player().skipGuide();
    solve();
    EXPECT_EQ(hudText("level_txt"), "Level 2");
    // The second level must be open for keys before its walkthrough starts, or its first steps
    // would be lost under the fader.
    game.waitUntil("the fader to close", [&] { return room().isAtRest(); });
    solve();
    expectNoProgress();
}

} // namespace

} // namespace tests
