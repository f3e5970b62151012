/*
 * Plays the whole game through clicks and recorded walkthroughs, from the opening story over 23
 * levels to the outro and back to the title. Winning a level means entering it, which checks its
 * screen and sends the guide away, and then performing the actions from the file named after the
 * level. The levels must be won in sequence, since each win is expected to bring up the next
 * level's screen.
 */
#include "driver/RoomPlayer.hpp"
#include "platform/io/Files.hpp"
#include "platform/text/TextField.hpp"
#include "support/Paths.hpp"
#include "zolt/GameTest.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/CutSceneCtrl.hpp"
#include "zolt/ui/controls/HudCtrl.hpp"
#include "zolt/ui/screens/LevelSelectScreen.hpp"
#include "zolt/ui/screens/OutroScreen.hpp"

namespace zolt {
namespace {

struct CampaignTest : tests::GameTest {
    void watchStory() {
        // Holds a reference of its own, because the last click leaves the story while the loop
        // still reads the scene count.
        const auto story = refTo(&game.awaitScreen<CutSceneScreen>().cutscene());
        for (int scene = 1; scene <= story->sceneCount(); ++scene) {
            host.runFor(2500);
            game.click(story->clip("continueBtn_mc"));
        }
    }

    /// The screen of the level that the player has just reached, once its guide has been sent away.
    GameplayScreen& enterLevel(int number) {
        auto& screen = game.awaitScreen<GameplayScreen>();
        const auto hudText = [&](const std::string& field) {
            return screen.hudLayer().child<platform::TextField>("title_mc." + field).text();
        };
        // The screen is inspected only once it is at rest.
        game.waitUntil("the fader to close", [&] { return screen.isAtRest(); });
        EXPECT_EQ(hudText("level_txt"), "Level " + std::to_string(number));
        EXPECT_FALSE(screen.editorHud().visible());
        // Cubes carry an overlay from level 4 on: with number 3 none may have one, with number 4
        // all must.
        for (const auto& cube : screen.cubes()) EXPECT_EQ(cube->cubeOverlayRef != nullptr, number > 3);
        // A guide hangs on the screen just for levels whose name starts with "tut". This has to be
        // checked before skipGuide() sends it away.
        EXPECT_EQ(screen.intro->parent() != nullptr, screen.currLevelName().starts_with("tut"));
        tools::RoomPlayer(game, screen).skipGuide();
        EXPECT_NE(hudText("objective_txt"), "");
        return screen;
    }

    void win(int number) {
        // Levels count from 1 and the sequence from 0, so win(1) plays entry 0 and win(23) entry
        // 22.
        const std::string level = game.zirez().levelSequence.getAt(number - 1);
        SCOPED_TRACE(level);
        tools::RoomPlayer player(game, enterLevel(number));
        ASSERT_EQ(player.screen().currLevelName(), level);
        const auto file = tests::sourceFolder() / "tests/walkthroughs" / (level + ".walk");
        for (const std::string& action : tools::RoomPlayer::actionsOf(platform::readFile(file))) {
            // The room must still be open before every action, so a walkthrough with actions left
            // over fails too: if the fourth of five wins, the fifth is refused here. A fatal
            // assertion leaves only this method, which is why callers wrap it in
            // ASSERT_NO_FATAL_FAILURE.
            ASSERT_FALSE(player.isOver()) << player.board();
            player.perform(action);
        }
        ASSERT_EQ(player.board(), "won");
    }
};

TEST_F(CampaignTest, IsPlayedFromLaunchToTheOutroAndBackToTheTitleByInputAlone) {
    game.startNewGame();
    watchStory();
    ASSERT_EQ(game.zirez().levelSequence.count(), 23u);
    ASSERT_NO_FATAL_FAILURE(win(1));

    // Winning level 1 has led here. The level is left through the menu and chosen again from the
    // map, so the loop below enters level 2 a second time.
    GameplayScreen& second = enterLevel(2);
    game.click(second.hudLayer().menuBtn());
    game.click(second.lvlSelectBtn());
    game.chooseLevel(2);

    for (int number = 2; number <= 23; ++number) ASSERT_NO_FATAL_FAILURE(win(number));
    game.awaitScreen<OutroScreen>();
    // The outro is read with the same steps as the opening story.
    watchStory();

    auto& map = game.awaitScreen<LevelSelectScreen>();
    for (const auto& button : map.levelHolders)
        EXPECT_EQ(button->clip("levelStatus_mc").currentLabel(), "completed");
    game.click(map.content()->clip("menuBtn_mc"));
    game.awaitTitle();

    // Only a sample of the tasks gathered over the whole run; others may be among them.
    EXPECT_THAT(game.tasks, testing::IsSupersetOf({"tq_completed_level_1", "tq_neutralized_acids_and_bases_6",
                                                   "tq_created_flammable_molecules_13", "tq_ignited_solid_13",
                                                   "tq_ignited_gas_17", "tq_completed_level_23"}));
}

} // namespace
} // namespace zolt
