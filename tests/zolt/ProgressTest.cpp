#include <sys/resource.h>

#include <csignal>

#include "platform/io/StorageRecord.hpp"
#include "support/Bytes.hpp"
#include "support/Paths.hpp"
#include "zolt/GameTest.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/ui/controls/ConfirmationCtrl.hpp"
#include "zolt/ui/screens/IntroScreen.hpp"
#include "zolt/ui/screens/LaunchScreen.hpp"
#include "zolt/ui/screens/LevelSelectScreen.hpp"

namespace zolt {
namespace {

/// The saved object, with its one value given in hexadecimal.
std::string progress(const std::string& value) {
    return tests::bytesOf("0A 0B 01 3B 'maxCompletedZeroBasedIndLevel' " + value + " 01");
}

/// Runs of the stand-alone game, one after the other, on one computer.
struct ProgressTest : testing::Test {
    tests::TempFolder home;
    std::filesystem::path storage = home.path() / "zolt";
    std::optional<tests::TestGame> game;

    ProgressTest() { restart(); }

    void restart() {
        game.emplace(tests::TestGame::Options{.host = {.storageFolder = storage}});
        game->awaitTitle();
    }

    static platform::StorageRecord slot() { return platform::StorageRecord("com.ostrel.sa.167.0"); }
    LaunchScreen& title() { return game->awaitScreen<LaunchScreen>(); }
    bool offersLevels() { return title().content()->clip("levelSelectBtn_mc").enabled(); }

    void complete(int index) {
        game->zirez().levelInd = index;
        game->zirez().updateCompleteLevel();
    }

    void showTitleAgain() {
        title().exit();
        game->zirez().gotoLaunchScreen();
    }

    /// As another copy of the game, opened on the same computer at the same time, saves.
    void saveInAnotherCopy(const std::string& value) {
        auto other = slot();
        other.setBytes("bytes", progress(value));
        other.setNumber("timestamp", game->host().epochTime());
        other.flush();
    }

    int completedInLevelSelect() {
        game->openLevelSelect();
        return static_cast<int>(std::ranges::count(game->zirez().completedLevels.iterator(), true));
    }
};

TEST_F(ProgressTest, AFirstRunOffersNoLevelsAndAsksNoQuestion) {
    EXPECT_FALSE(offersLevels());
    game->click(title().content()->clip("playBtn_mc"));
    game->awaitScreen<IntroScreen>();
    EXPECT_EQ(slot().bytes("bytes"), progress("01"));
}

TEST_F(ProgressTest, TheHighestLevelIsKeptUntilANewGame) {
    const std::pair<int, const char*> steps[] = {
        {3, "04 03"}, {5, "04 05"}, {3, "04 05"}, {-1, "01"}, {0, "04 00"}};
    for (const auto& [index, stored] : steps) {
        game->zirez().save(index);
        EXPECT_EQ(slot().bytes("bytes"), progress(stored)) << "after saving " << index;
    }
    EXPECT_EQ(slot().number("timestamp"), std::floor(game->host().epochTime()));
}

TEST_F(ProgressTest, ProgressSurvivesARestartAndAnEarlierLevelPlayedAgain) {
    complete(3);
    restart();
    EXPECT_EQ(completedInLevelSelect(), 4);

    // Level select must load what this run has saved, not what it found.
    complete(6);
    game->click(game->awaitScreen<LevelSelectScreen>().content()->clip("menuBtn_mc"));
    game->openLevelSelect();
    complete(1);
    restart();
    EXPECT_EQ(completedInLevelSelect(), 7);
}

TEST_F(ProgressTest, ANewGameErasesProgressOnlyAfterAYesEvenOnAFirstRun) {
    complete(2);
    showTitleAgain();
    game->click(title().content()->clip("playBtn_mc"));
    ASSERT_TRUE(title().question());
    game->click(title().question()->clip("panel_mc.cancelBtn_mc"));
    game->waitUntil("the question to close", [&] { return !game->findScreen<LaunchScreen>()->question(); });
    EXPECT_EQ(slot().bytes("bytes"), progress("04 02"));

    game->startNewGame();
    restart();
    EXPECT_EQ(completedInLevelSelect(), 0);
}

TEST_F(ProgressTest, ACopyOpenedTwiceKeepsTheLevelsThatTheOtherFinishedAndShowsThem) {
    saveInAnotherCopy("04 01");
    complete(0);
    EXPECT_EQ(slot().bytes("bytes"), progress("04 01"));
    showTitleAgain();
    EXPECT_EQ(completedInLevelSelect(), 2);

    complete(2);
    saveInAnotherCopy("04 00");
    complete(3);
    EXPECT_EQ(slot().bytes("bytes"), progress("04 03"));
    restart();
    EXPECT_EQ(completedInLevelSelect(), 4);
}

TEST_F(ProgressTest, ANewGameThatKnewNoProgressAsksWhenAnotherCopyHasSavedSince) {
    ASSERT_FALSE(offersLevels());
    saveInAnotherCopy("04 01");
    game->click(title().content()->clip("playBtn_mc"));
    ASSERT_TRUE(title().question());
    EXPECT_TRUE(offersLevels());
    EXPECT_EQ(slot().bytes("bytes"), progress("04 01"));

    // Once the player has said yes, the game starts over all the same.
    game->click(title().question()->clip("panel_mc.confirmBtn_mc"));
    game->awaitScreen<IntroScreen>();
    EXPECT_EQ(slot().bytes("bytes"), progress("01"));
}

TEST_F(ProgressTest, BytesThatDoNotDecodeAreNoProgress) {
    auto damaged = slot();
    damaged.setBytes("bytes", "\x0A\x0B garbage");
    damaged.flush();
    restart();
    EXPECT_EQ(completedInLevelSelect(), 0);
    complete(0);
    EXPECT_EQ(slot().bytes("bytes"), progress("04 00"));
}

TEST_F(ProgressTest, WhereNothingCanBeWrittenProgressLastsForTheRun) {
    // Permissions would not stop a test that runs as root.
    storage = home.write("a file", "") / "zolt";
    restart();
    complete(4);
    showTitleAgain();
    EXPECT_EQ(completedInLevelSelect(), 5);
    game->chooseLevel(6);
}

TEST_F(ProgressTest, OnAFullDiskTheOldProgressStays) {
    complete(1);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit full{20, before.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_NO_THROW(complete(2));
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    restart();
    EXPECT_EQ(completedInLevelSelect(), 2);
}

} // namespace
} // namespace zolt
