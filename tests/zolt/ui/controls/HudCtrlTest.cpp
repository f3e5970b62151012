/*
 * Works the controls around the room: the level line, the coupler toggle, the mute button, the
 * pause menu and the question whether to replay a lesson's guide. Much of it is about timing, with
 * clicks and keys sent while a panel opens or closes to show that they are ignored or take effect
 * only afterwards. The attempt number tells whether a restart has happened; it is 1 in a freshly
 * opened level and rises with each rebuild. The question is looked up afresh on each call, because
 * it exists only while it is on screen.
 */
#include "brax/audio/SoundManager.hpp"
#include "brax/io/KeyCodes.hpp"
#include "platform/text/TextField.hpp"
#include "zolt/RoomPicture.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/ui/controls/ConfirmationCtrl.hpp"
#include "zolt/ui/controls/CubeDispenserCtrl.hpp"
#include "zolt/ui/controls/InterfaceTest.hpp"
#include "zolt/ui/screens/LevelSelectScreen.hpp"

namespace tests {
namespace {

using namespace zolt;
using brax::KeyCodes;
using testing::ElementsAre;

class HudCtrlTest : public InterfaceTest {
protected:
    /// The flag, the toggle, its icon and its tooltip must all say the same.
    void expectCoupler(bool on) {
        host.runFor(500);
        const std::string label = on ? "coupled" : "uncoupled";
        EXPECT_EQ(GameData::COUPLE_MODE_ON, on);
        EXPECT_EQ(hud().couplerBtn().isOn(), on);
        EXPECT_EQ(hud().couplerBtn().clip("icon_mc").currentLabel(), label);
        EXPECT_EQ(hud().clip("coupler_mc.tooltip_mc.content_mc").currentLabel(), label);
    }

    // Looks only at the topmost child of the menu layer and gives null if that is something else.
    // The layer must have at least one child, since back() on an empty list is undefined.
    static ConfirmationCtrl* question() {
        return dynamic_cast<ConfirmationCtrl*>(screen().menuLayer().children().back().get());
    }

    // Waits for exactly this number, so a restart too many would leave the wait unmet instead of
    // passing.
    void awaitAttempt(int attempt) {
        game.waitUntil("the restart", [=] { return GameData::attemptNum == attempt; });
    }

    ConfirmationCtrl& awaitQuestion() {
        game.waitUntil("the replay question", [] { return question() != nullptr; });
        return *question();
    }
};

TEST_F(HudCtrlTest, TheLevelLineShrinksToHoldAFilesName) {
    game.openLevel("2ID");
    const auto& line = hud().child<platform::TextField>("title_mc.level_txt");
    const double drawnSize = line.format().size;
    hud().setLevelText("Level_Name.zlv");
    EXPECT_FALSE(line.overflows());
    // A short text must bring back the size as drawn, so shrinking for one long name does not
    // carry over to the next.
    hud().setLevelText("Level 23");
    EXPECT_EQ(line.format().size, drawnSize);
}

TEST_F(HudCtrlTest, ButtonAndSpaceSwitchTheCouplerAndARestartTurnsItOff) {
    game.openLevel("2ID");
    // Drops the sounds of opening the level, so that the list at the end holds only what the steps
    // below caused.
    game.sounds.clear();

    game.click(hud().couplerBtn());
    expectCoupler(true);
    EXPECT_EQ(hud().clip("coupler_mc.tooltip_mc").currentLabel(), "on");
    host.tapKey(KeyCodes::SPACE);
    expectCoupler(false);
    host.tapKey(KeyCodes::SPACE);
    expectCoupler(true);

    game.click(hud().localRestartBtn());
    awaitAttempt(2);
    expectCoupler(false);
    // One sound for each of the three switches, on, off and on, and then the restart button's
    // click. The restart itself turns the coupler off without a sound.
    EXPECT_THAT(game.sounds, ElementsAre("energyContract", "magnet", "energyContract", "click"));
}

TEST_F(HudCtrlTest, SpaceIsIgnoredUnderAPanelAndAfterLeavingButNotInThePauseMenu) {
    game.openLevel("tut_3ID");
    host.tapKey(KeyCodes::SPACE);
    expectCoupler(false);

    skipGuide();
    game.click(hud().menuBtn());
    // A single frame leaves the menu barely begun to open, and the key must count even then.
    host.runFrames(1);
    host.tapKey(KeyCodes::SPACE);
    expectCoupler(true);

    game.click(hud().lvlSelectBtn());
    host.tapKey(KeyCodes::SPACE);
    game.awaitScreen<LevelSelectScreen>();
    EXPECT_FALSE(GameData::COUPLE_MODE_ON);
}

TEST_F(HudCtrlTest, MutingLastsIntoTheNextScreensHud) {
    game.openLevel("2ID");
    game.click(hud().muteBTog());
    EXPECT_EQ(brax::SoundManager::volume(), 0);

    game.openLevel("5ID");
    // The new screen has its own button, which has to take its state from the sound setting that
    // outlived the old one.
    EXPECT_TRUE(hud().muteBTog().isOn());
    game.click(hud().muteBTog());
    EXPECT_FALSE(hud().muteBTog().isOn());
    EXPECT_EQ(brax::SoundManager::volume(), 1);
}

TEST_F(HudCtrlTest, TheReplayQuestionTakesOneAnswerAndGivesItOnceItHasClosed) {
    game.openLevel("tut_1ID");
    skipGuide();
    game.click(hud().localRestartBtn());
    auto& yes = question()->clip("panel_mc.confirmBtn_mc");
    auto& no = question()->clip("panel_mc.cancelBtn_mc");

    // Ten frames in, the question is still opening. Had the click counted, the question would have
    // gone by the end of the following second.
    host.runFrames(10);
    host.click(yes);
    host.runFor(1000);
    ASSERT_EQ(question()->currentLabel(), "on") << "a click while it opens is no answer";

    game.click(no);
    // The answer is already no, and this yes comes while the question closes. The attempt stays 1
    // for now, and the restart that follows shows no guide, so the first answer held.
    host.click(yes);
    EXPECT_EQ(GameData::attemptNum, 1);
    host.runFor(3000);
    EXPECT_EQ(GameData::attemptNum, 2);
    EXPECT_FALSE(question());
    EXPECT_FALSE(guide());
}

TEST_F(HudCtrlTest, RestartingALessonFromTheMenuCanReplayItAndLeavesTheMenuUsable) {
    game.openLevel("tut_4ID");
    skipGuide();
    game.click(hud().menuBtn());
    game.click(screen().restartBtn());
    // Choosing restart disables resume at once, so the menu cannot be given two orders.
    EXPECT_FALSE(screen().resumeBtn().enabled());

    game.click(awaitQuestion().clip("panel_mc.confirmBtn_mc"));
    awaitAttempt(2);
    ASSERT_TRUE(guide());
    skipGuide();

    game.click(hud().menuBtn());
    game.click(screen().resumeBtn());
    host.runFor(1000);
    EXPECT_FALSE(game.reachablePoint(screen().menuLayer())) << "the closed menu must not take presses";
}

TEST_F(HudCtrlTest, TheReplayQuestionKeepsKeysFromTheRoomAndGoesWithItsBuild) {
    // The custom room runs under a lesson's id, so it brings the guide and the replay question.
    // Stepping right from the start ends in a restart, which the last lines use as proof that keys
    // reach the room.
    game.openLevelText(levelFrom("A a"), "tut_1ID");
    skipGuide();
    game.click(hud().localRestartBtn());
    host.tapKey(KeyCodes::RIGHT);
    EXPECT_TRUE(screen().isAtRest());
    game.click(question()->clip("panel_mc.cancelBtn_mc"));
    awaitAttempt(2);
    host.runFor(1000);

    game.click(hud().menuBtn());
    game.click(screen().restartBtn());
    // The room is rebuilt while a restart from the menu is still pending. Only one new attempt may
    // come of it, and no question may be left over from the old build.
    screen().resetBecauseHurt(GameData::FIRE_HURT);
    awaitAttempt(3);
    EXPECT_FALSE(question());
    game.waitUntil("the room to settle", [] { return screen().isAtRest(); });
    host.tapKey(KeyCodes::RIGHT);
    awaitAttempt(4);
}

TEST_F(HudCtrlTest, RestartingALessonFromTheMenuAsksOnceThePausePanelHasGone) {
    for (const char* level : {"tut_13ID", "tut_17ID"}) {
        SCOPED_TRACE(level);
        game.openLevel(level);
        skipGuide();
        game.click(hud().menuBtn());
        game.click(screen().restartBtn());
        awaitQuestion();
        // The question must not appear before the pause panel is gone, so at its first sight the
        // menu layer is already "off".
        EXPECT_EQ(screen().menuLayer().currentLabel(), "off");
        EXPECT_FALSE(game.reachablePoint(screen().resumeBtn()));

        game.click(awaitQuestion().clip("panel_mc.cancelBtn_mc"));
        awaitAttempt(2);
        host.runFor(1000);
        EXPECT_TRUE(screen().isAtRest());
        host.tapKey(KeyCodes::SPACE);
        expectCoupler(true);
    }
}

TEST_F(HudCtrlTest, ADispensersChoicesTakeNoClickWhileTheReplayQuestionIsUpOrClosing) {
    game.openLevelText(levelFrom("A D2 ."), "tut_10ID");
    skipGuide();
    game.click(screen().dispensers.first()->overlay().interactButton());
    auto& flammable = screen().cubeSelectPopup->clip("content_mc.flammable_mc");
    game.hover(flammable);
    game.click(hud().localRestartBtn());
    host.runFor(1000);
    game.click(flammable);
    EXPECT_FALSE(screen().flamGame());

    game.click(awaitQuestion().clip("panel_mc.cancelBtn_mc"));
    // The cancel click has begun to close the question, and this click falls into that closing
    // time.
    game.click(flammable);
    // Guards the timing of the test: if the question were already gone, the next check would say
    // nothing about the closing phase.
    ASSERT_TRUE(question()) << "the click came after the question had closed";
    EXPECT_FALSE(screen().flamGame());
    awaitAttempt(2);
    tools::RoomPlayer room(game, screen());
    room.perform("right");
    // After the restart one step right takes the avatar from column 0 to column 1, and the board
    // lists nothing beside it.
    EXPECT_EQ(room.board(), "avatar 1,0");
}

TEST_F(HudCtrlTest, ShowsATutorialTextByIndexAndIgnoresOthers) {
    game.openLevel("2ID");
    hud().updateObjectiveText(0);
    // The count is one past the last index and -1 is one before the first. Both calls must leave
    // text 0 standing.
    hud().updateObjectiveText(static_cast<int>(GameData::tutText->count()));
    hud().updateObjectiveText(-1);
    EXPECT_EQ(objective(), GameData::tutText->getAt(0));
}

} // namespace
} // namespace tests
