/*
 * Plays tutorial levels with a guide on screen and checks which voice-overs start, what the
 * objective line reads and whether the arrow keys move the avatar. Each test opens a level, turns
 * or skips the guide's pages and waits for the guide to go before it judges the outcome. The list
 * of spoken ids grows over a whole test, so its order covers pages, objectives and every level
 * opened.
 */
#include "brax/io/KeyCodes.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/ui/controls/AvatarCtrl.hpp"
#include "zolt/ui/controls/InterfaceTest.hpp"

namespace tests {
namespace {

using namespace zolt;
using testing::ElementsAre;

class HalvidCtrlTest : public InterfaceTest {
protected:
    void turnPage() { game.click(guide()->clip("tutHalvidContinueBtn_mc")); }
    bool isSpeaking() { return game.zirez().videDozadIduvura().vo_st().isPlaying(); }

    // Taps the right arrow and compares the avatar's x after 400 ms. There must be free floor to
    // the right, or a working key would look blocked; a true result also leaves the avatar in
    // another place.
    bool arrowKeyWalks() {
        const double before = screen().avatar->x();
        host.tapKey(brax::KeyCodes::RIGHT);
        host.runFor(400);
        return screen().avatar->x() != before;
    }
};

TEST_F(HalvidCtrlTest, SpeaksEachPageThenTheObjectiveAndGivesTheKeysBack) {
    game.openLevel("tut_4ID");
    EXPECT_FALSE(arrowKeyWalks());
    EXPECT_EQ(objective(), "");

    turnPage();
    game.click(guide()->clip("switch_mc"));
    EXPECT_EQ(guide()->clip("switch_mc").currentFrame(), 3);
    turnPage();
    // Opening the level spoke tut_04_02 and the two turns spoke 03 and 04, so this third press
    // finds no page left and sends the guide away.
    host.click(guide()->clip("tutHalvidContinueBtn_mc"));
    EXPECT_TRUE(GameData::somethingOverScreen()) << "until the overlay has closed";

    awaitGuideGone();
    EXPECT_THAT(spoken(), ElementsAre("tut_04_02", "tut_04_03", "tut_04_04", "tut_04_01"));
    EXPECT_EQ(objective(), GameData::levelData->getValue("tut_04_01")->text);
    EXPECT_TRUE(arrowKeyWalks());
}

TEST_F(HalvidCtrlTest, SkippingSilencesThePageAndEndsTheSameWay) {
    game.openLevel("tut_1ID");
    EXPECT_TRUE(isSpeaking());
    game.click(guide()->clip("tutHalvidSkipBtn_mc"));
    EXPECT_FALSE(isSpeaking());
    host.click(guide()->clip("tutHalvidContinueBtn_mc"));

    awaitGuideGone();
    EXPECT_THAT(spoken(), ElementsAre("tut_01_02", "tut_01_01"));
    EXPECT_TRUE(isSpeaking());
    EXPECT_TRUE(arrowKeyWalks());
}

TEST_F(HalvidCtrlTest, TheTabletHasWordsOfItsOwn) {
    becomeTablet();
    for (const char* level : {"tut_1ID", "tut_3ID"}) {
        game.openLevel(level);
        // The string_view makes this compare characters; two plain char pointers would compare
        // addresses.
        if (level == std::string_view("tut_3ID")) {
            EXPECT_EQ(guide()->clip("switch_mc.text_mc").currentLabel(), "mobile");
        }
        turnPage();
        turnPage();
        awaitGuideGone();
    }
    // Each level gives two pages and then its objective. The mixed prefixes show that a text
    // without a tablet wording, such as tut_01_03, falls back to the common one.
    EXPECT_THAT(spoken(), ElementsAre("tutMobile_01_02", "tut_01_03", "tutMobile_01_01", "tutMobile_03_02",
                                      "tut_03_03", "tut_03_01"));
}

TEST_F(HalvidCtrlTest, PagesAndObjectivesWithoutARecordAreSilent) {
    game.awaitTitle();
    // The first id is the objective's and the second is the middle page's, so both kinds of gap
    // are met in one run.
    for (const char* id : {"tut_04_01", "tut_04_03"}) GameData::levelData->remove(id);
    game.openLevel("tut_4ID");

    turnPage();
    EXPECT_FALSE(isSpeaking());
    turnPage();
    turnPage();
    awaitGuideGone();
    EXPECT_THAT(spoken(), ElementsAre("tut_04_02", "tut_04_04"));
    EXPECT_EQ(objective(), "");
}

} // namespace
} // namespace tests
