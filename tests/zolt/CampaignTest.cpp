#include "driver/RoomPlayer.hpp"
#include "platform/io/Files.hpp"
#include "support/Paths.hpp"
#include "zolt/GameTest.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/ui/controls/CutSceneCtrl.hpp"
#include "zolt/ui/controls/HudCtrl.hpp"
#include "zolt/ui/screens/LevelSelectScreen.hpp"
#include "zolt/ui/screens/OutroScreen.hpp"

namespace zolt {
namespace {

struct CampaignTest : tests::GameTest {
    void watchStory() {
        const auto story = refTo(&game.awaitScreen<CutSceneScreen>().cutscene());
        for (int scene = 1; scene <= story->sceneCount(); ++scene) {
            host.runFor(2500);
            game.click(story->clip("continueBtn_mc"));
        }
    }

    /// The screen of the level that the player has just reached, once its guide has been sent away.
    GameplayScreen& enterLevel() {
        auto& screen = game.awaitScreen<GameplayScreen>();
        host.runFor(3000);
        tools::RoomPlayer(game, screen).skipGuide();
        return screen;
    }

    void win(const std::string& level) {
        SCOPED_TRACE(level);
        tools::RoomPlayer player(game, enterLevel());
        ASSERT_EQ(player.screen().currLevelName(), level);
        const auto file = tests::sourceFolder() / "tests/walkthroughs" / (level + ".walk");
        for (const std::string& action : tools::RoomPlayer::actionsOf(platform::readFile(file))) {
            ASSERT_FALSE(player.isOver()) << player.board();
            player.perform(action);
        }
        ASSERT_EQ(player.board(), "won");
    }
};

TEST_F(CampaignTest, IsPlayedFromLaunchToTheOutroAndBackToTheTitleByInputAlone) {
    game.startNewGame();
    watchStory();
    const auto levels = game.zirez().levelSequence;
    ASSERT_EQ(levels.count(), 23u);
    ASSERT_NO_FATAL_FAILURE(win(levels.first()));

    GameplayScreen& second = enterLevel();
    game.click(second.hudLayer().menuBtn());
    game.click(second.lvlSelectBtn());
    game.chooseLevel(2);

    for (std::size_t i = 1; i < levels.count(); ++i) ASSERT_NO_FATAL_FAILURE(win(levels.getAt(i)));
    game.awaitScreen<OutroScreen>();
    watchStory();

    auto& map = game.awaitScreen<LevelSelectScreen>();
    for (const auto& button : map.levelHolders)
        EXPECT_EQ(button->clip("levelStatus_mc").currentLabel(), "completed");
    game.click(map.content()->clip("menuBtn_mc"));
    game.awaitTitle();

    EXPECT_THAT(game.tasks, testing::IsSupersetOf({"tq_completed_level_1", "tq_neutralized_acids_and_bases_6",
                                                   "tq_created_flammable_molecules_13", "tq_ignited_solid_13",
                                                   "tq_ignited_gas_17", "tq_completed_level_23"}));
}

} // namespace
} // namespace zolt
