/*
 * Walks through the screens around the levels, from title and intro to level select and outro, and
 * checks frames, spoken lines, volumes and where each one leads. The fixture can put a screen in
 * place of the title without playing up to it, and it filters the spoken lines out of the sounds
 * heard. Progress such as completed levels has to be set on the game before the screen that shows
 * it is made.
 */
#include "brax/ui/controls/ToggleButton.hpp"
#include "brax/ui/screen/ScreenManager.hpp"
#include "zolt/GameTest.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/ui/controls/CutSceneCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/ui/screens/IntroScreen.hpp"
#include "zolt/ui/screens/LaunchScreen.hpp"
#include "zolt/ui/screens/LevelSelectScreen.hpp"
#include "zolt/ui/screens/OutroScreen.hpp"

namespace zolt {
namespace {

using testing::ElementsAre;

struct ScreensTest : tests::GameTest {
    /// Shows a screen in place of the title.
    template <class T>
    T& show() {
        // The title leaves first, so that the new screen does not come up beside it.
        game.awaitScreen<LaunchScreen>().exit();
        game.zirez().screenManager().addScreen(make<T>());
        return game.awaitScreen<T>();
    }

    std::vector<std::string> spokenLines() const {
        std::vector<std::string> lines;
        // The prefix is 9 characters long, so substr(9) leaves the bare name of the line, such as
        // end_01.
        for (const std::string& id : game.sounds)
            if (id.starts_with("audio/vo/")) lines.push_back(id.substr(9));
        return lines;
    }
};

TEST_F(ScreensTest, EachSceneOfTheIntroWaitsForThePlayerAndTheLastLeadsIntoTheFirstLevel) {
    game.awaitTitle();
    // An index other than 0, to show that a new game starts over.
    game.zirez().levelInd = 7;
    game.startNewGame();
    CutSceneCtrl& story = game.findScreen<IntroScreen>()->cutscene();
    const brax::SoundThread& drone = game.zirez().videDozadIduvura().gameplayScreen_st();
    EXPECT_EQ(drone.volume(), 0.5);

    // Three seconds are enough to reach the frame where each scene holds; the story stays there
    // until the button is clicked.
    for (const int heldOn : {61, 97, 140, 220}) {
        host.runFor(3000);
        EXPECT_EQ(story.currentFrame(), heldOn);
        game.click(story.clip("continueBtn_mc"));
    }
    EXPECT_THAT(spokenLines(), testing::IsSupersetOf({"intro_01", "intro_02", "intro_03", "intro_04"}));
    EXPECT_EQ(game.awaitScreen<GameplayScreen>().currLevelName(), "tut_1ID");
    EXPECT_EQ(game.zirez().levelInd, 0);
    EXPECT_TRUE(drone.isPlaying());
    EXPECT_EQ(drone.volume(), 1);
}

TEST_F(ScreensTest, TheOutroEndsOnceWhenItsLastSceneReachesTheEnd) {
    CutSceneCtrl& story = show<OutroScreen>().cutscene();
    EXPECT_EQ(game.zirez().videDozadIduvura().zirez_st().volume(), 0.2);
    while (story.scene() < story.sceneCount()) game.click(story.clip("continueBtn_mc"));
    EXPECT_THAT(spokenLines(),
                ElementsAre("end_01", "end_02", "end_03", "end_04", "end_05", "end_06", "end_07"));

    // The end of the story and the click on skip come together, and either leads to the next
    // screen; only one level select may result.
    story.stopAt("end");
    host.click(story.clip("skipBtn_mc"));
    game.awaitScreen<LevelSelectScreen>();
    EXPECT_EQ(game.zirez().screenManager().dump(), "LevelSelectScreen\n");
    EXPECT_TRUE(game.zirez().videDozadIduvura().zirez_st().isStopped());
    EXPECT_TRUE(game.zirez().videDozadIduvura().gameplayScreen_st().isPlaying());
}

TEST_F(ScreensTest, LevelSelectOffersTheCompletedLevelsAndTheFirstOther) {
    game.awaitTitle();
    for (const int completed : {0, 1, 4}) game.zirez().completedLevels.replaceAt(completed, true);
    auto& screen = show<LevelSelectScreen>();

    std::string states;
    for (const auto& button : screen.levelHolders) {
        const char letter = button->clip("levelStatus_mc").currentLabel().front();
        states += button->enabled() ? static_cast<char>(std::toupper(letter)) : letter;
    }
    // Levels 0, 1 and 4 are completed and 2 is the first that is not, so it is open. Capitals mark
    // enabled buttons; index 3 stays locked although 4 is done.
    EXPECT_EQ(states, "CCUlC" + std::string(18, 'l'));

    host.runFor(1000);
    host.click(*screen.levelHolders.getAt(3));
    host.runFor(1000);
    ASSERT_TRUE(game.findScreen<LevelSelectScreen>()) << "a locked level stays shut";
    // chooseLevel counts from 1, levelInd from 0.
    EXPECT_EQ(game.chooseLevel(3).currLevelName(), "tut_3ID");
    EXPECT_EQ(game.zirez().levelInd, 2);
}

TEST_F(ScreensTest, MutingHoldsFromScreenToScreen) {
    const auto isShownMuted = [](const ArtScreen& screen) {
        return screen.content()->child<brax::ToggleButton>("muteBtog_mc").isOn();
    };
    auto& levels = show<LevelSelectScreen>();
    game.click(levels.content()->clip("muteBtog_mc"));
    EXPECT_TRUE(isShownMuted(levels));
    game.click(levels.content()->clip("menuBtn_mc"));
    EXPECT_TRUE(isShownMuted(game.awaitScreen<LaunchScreen>()));

    game.startNewGame();
    game.skipCutscene();
    game.awaitScreen<GameplayScreen>();
    for (const auto& sample : host.listen(1500)) ASSERT_TRUE(sample.left == 0 && sample.right == 0);
}

} // namespace
} // namespace zolt
