/*
 * Opens and closes a survey tab on the title screen and checks that its button opens the given
 * link. The two delegates append a word to one string, so the finished string shows how often and
 * in which order the tab moved.
 */
#include "zolt/ui/controls/SurveyCtrl.hpp"

#include "zolt/GameTest.hpp"

namespace tests {
namespace {

using SurveyCtrlTest = GameTest;

TEST_F(SurveyCtrlTest, OpensItsLinkAndCollapsesByTheTabOrTheFader) {
    game.awaitTitle();
    const auto survey = platform::make<zolt::SurveyCtrl>(game.stage(), "https://example.org/survey");
    std::string moves;
    survey->onExpanded.addDelegate(&game, [&] { moves += "down "; });
    survey->onCollapsed.addDelegate(&game, [&] { moves += "up "; });
    EXPECT_FALSE(game.reachablePoint(survey->surveyBtn()));

    game.click(survey->headerBtog());
    game.click(survey->surveyBtn());
    EXPECT_THAT(host.openedLinks(), testing::ElementsAre("https://example.org/survey"));

    game.click(survey->fader());
    EXPECT_FALSE(survey->headerBtog().isOn());
    // A collapsed tab must withdraw the fader, or it would go on catching clicks meant for the
    // title screen.
    EXPECT_FALSE(game.reachablePoint(survey->fader()));

    game.click(survey->headerBtog());
    game.click(survey->headerBtog());
    host.runFor(500);
    // The tab opened, the fader closed it, and the last two clicks opened and closed it again;
    // each word brings its trailing space.
    EXPECT_EQ(moves, "down up down up ");
    EXPECT_EQ(survey->display().currentFrame(), 1);

    survey->dispose();
    EXPECT_FALSE(survey->display().stage());
}

} // namespace
} // namespace tests
