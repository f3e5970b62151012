/*
 * Checks what the stand-alone game keeps of its progress through restarts, new games, a second
 * copy and a disk that refuses writes. The fixture's storage folder outlives each run, so
 * restart() shows what really reached the disk, while a look without it may show what the run
 * remembers. Levels are mostly completed by complete(), without playing them, and the slot's bytes
 * are compared with those that progress() builds.
 */
#include <sys/resource.h>

#include <csignal>

#include "platform/io/StorageRecord.hpp"
#include "support/Bytes.hpp"
#include "support/Paths.hpp"
#include "zolt/GameTest.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/ui/controls/ConfirmationCtrl.hpp"
#include "zolt/ui/controls/SaveNoticeCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/ui/screens/IntroScreen.hpp"
#include "zolt/ui/screens/LaunchScreen.hpp"
#include "zolt/ui/screens/LevelSelectScreen.hpp"

namespace zolt {
namespace {

/// The saved object, with its one value given in hexadecimal.
std::string progress(const std::string& value) {
    // An index of 3 is given as "04 03", and "01" is the value of a game without progress.
    return tests::bytesOf("0A 0B 01 3B 'maxCompletedZeroBasedIndLevel' " + value + " 01");
}

/// Runs of the stand-alone game, one after the other, on one computer.
struct ProgressTest : testing::Test {
    // The path of the storage is made from the home folder, which must therefore come first. A
    // test may point it elsewhere before a restart().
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

    // Indices count from 0 and the levels below count as completed too, so complete(3) gives four
    // levels in level select.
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
        // Written past the running game, which can learn of it only by reading the slot again.
        auto other = slot();
        other.setBytes("bytes", progress(value));
        other.setNumber("timestamp", game->host().epochTime());
        other.flush();
    }

    /// A file where the folder was. Permissions would not stop a test that runs as root.
    void breakTheFolder() const {
        // The folder may not exist before the first save, and the rename needs one. What was saved
        // waits under "kept" for mendTheFolder(), which has to come before the folder is broken
        // again.
        std::filesystem::create_directories(storage);
        std::filesystem::rename(storage, home.path() / "kept");
        home.write("zolt", "");
    }
    void mendTheFolder() const {
        // The file has to go first, or the folder could not take its name back.
        std::filesystem::remove(storage);
        std::filesystem::rename(home.path() / "kept", storage);
    }

    const Ref<SaveNoticeCtrl>& notice() { return game->zirez().saveNotice(); }

    /// That the notice has opened whole in the picture of the window, over the screen, and can be closed.
    void expectShown() {
        ASSERT_TRUE(notice());
        // Until its opening has played, the notice would not cover its full box.
        game->waitUntil("the notice to open", [&] { return notice()->currentFrameLabel() == "on"; });
        EXPECT_EQ(notice()->folder(), storage.string());
        const platform::Bitmap with = game->host().screenshot();
        notice()->setVisible(false);
        const platform::Bitmap without = game->host().screenshot();
        notice()->setVisible(true);
        // The box must lie within the picture before its pixels are compared, as the loops below
        // index by it.
        const platform::Rectangle box = notice()->getBounds(&game->zirez().stage());
        ASSERT_GE(box.x, 0);
        ASSERT_GE(box.y, 0);
        ASSERT_LE(box.x + box.width, with.width());
        ASSERT_LE(box.y + box.height, with.height());
        int changed = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x)
                changed += with.at(x, y) != without.at(x, y) ? 1 : 0;
        // The two pictures differ only by the notice, so a box of 300 by 100 needs more than
        // 21,000 changed pixels. A notice hidden behind the screen would change none.
        EXPECT_GT(changed, box.width * box.height * 0.7);
        EXPECT_TRUE(game->reachablePoint(notice()->okBtn()));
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
    // The steps build on one another: 5 outlasts the second 3, -1 wipes it, and only then can 0 be
    // stored.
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
    // Leaving and opening level select makes it load again. The later complete(1) must not lower
    // the 6, so seven levels remain after the restart.
    game->click(game->awaitScreen<LevelSelectScreen>().content()->clip("menuBtn_mc"));
    game->openLevelSelect();
    complete(1);
    restart();
    EXPECT_EQ(completedInLevelSelect(), 7);
}

TEST_F(ProgressTest, ANewGameErasesProgressOnlyAfterAYesEvenOnAFirstRun) {
    // There is no restart before the question, so it has to come from progress made in this very
    // run.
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
    // The other copy's 1 is higher than the 0 finished here and must survive the save.
    saveInAnotherCopy("04 01");
    complete(0);
    EXPECT_EQ(slot().bytes("bytes"), progress("04 01"));
    showTitleAgain();
    EXPECT_EQ(completedInLevelSelect(), 2);

    complete(2);
    // Now the other copy writes less than this one has. The slot must still end at 3, the highest
    // of them all.
    saveInAnotherCopy("04 00");
    complete(3);
    EXPECT_EQ(slot().bytes("bytes"), progress("04 03"));
    restart();
    EXPECT_EQ(completedInLevelSelect(), 4);
}

TEST_F(ProgressTest, ANewGameThatKnewNoProgressAsksWhenAnotherCopyHasSavedSince) {
    ASSERT_FALSE(offersLevels());
    // The title is already open and has found no progress, so the question shows that the slot is
    // read again on the click.
    saveInAnotherCopy("04 01");
    game->click(title().content()->clip("playBtn_mc"));
    ASSERT_TRUE(title().question());
    EXPECT_TRUE(offersLevels());
    EXPECT_EQ(slot().bytes("bytes"), progress("04 01"));

    // A player who says no finds the other copy's levels there.
    game->click(title().question()->clip("panel_mc.cancelBtn_mc"));
    game->waitUntil("the question to close", [&] { return !game->findScreen<LaunchScreen>()->question(); });
    EXPECT_EQ(completedInLevelSelect(), 2);

    // Once the player has said yes, the game starts over all the same.
    game->click(game->awaitScreen<LevelSelectScreen>().content()->clip("menuBtn_mc"));
    game->click(title().content()->clip("playBtn_mc"));
    ASSERT_TRUE(title().question());
    game->click(title().question()->clip("panel_mc.confirmBtn_mc"));
    game->awaitScreen<IntroScreen>();
    EXPECT_EQ(slot().bytes("bytes"), progress("01"));
}

TEST_F(ProgressTest, ASaveThatFailsIsToldOnceWithItsFolderAndPlayGoesOn) {
    complete(0);
    EXPECT_FALSE(notice()) << "all is well";

    breakTheFolder();
    game->startNewGame();
    ASSERT_NO_FATAL_FAILURE(expectShown());
    // Kept to compare identities: the failed saves of the level played below must leave this same
    // notice up, not open another.
    const Ref<SaveNoticeCtrl> told = notice();
    game->playTheFirstLevelFromTheIntro();
    game->waitUntil("the next level", [&] {
        return game->zirez().currLevelName == game->zirez().levelSequence.getAt(1) &&
               game->awaitScreen<GameplayScreen>().isAtRest();
    });
    EXPECT_EQ(notice(), told);
    ASSERT_NO_FATAL_FAILURE(expectShown());

    game->click(notice()->okBtn());
    game->waitUntil("the notice to close", [&] { return !notice(); });
    // The folder is still broken, so this save fails as well, but the player has already been
    // told.
    complete(1);
    EXPECT_FALSE(notice());
}

TEST_F(ProgressTest, TheNextSaveThatWorksEndsTheNoticeAndTheNextFailureIsToldAgain) {
    breakTheFolder();
    complete(0);
    ASSERT_TRUE(notice());
    mendTheFolder();
    // The save that works closes the notice without a click, and it also makes the next failure
    // news again.
    complete(1);
    game->waitUntil("the notice to close", [&] { return !notice(); });
    EXPECT_EQ(slot().bytes("bytes"), progress("04 01"));

    breakTheFolder();
    complete(2);
    ASSERT_NO_FATAL_FAILURE(expectShown());
}

TEST_F(ProgressTest, BytesThatDoNotDecodeAreNoProgress) {
    auto damaged = slot();
    damaged.setBytes("bytes", "\x0A\x0B garbage");
    damaged.flush();
    restart();
    EXPECT_EQ(completedInLevelSelect(), 0);
    // The damaged bytes must not stand in the way of a new save, which replaces them.
    complete(0);
    EXPECT_EQ(slot().bytes("bytes"), progress("04 00"));
}

TEST_F(ProgressTest, WhereNothingCanBeWrittenProgressLastsForTheRun) {
    // Permissions would not stop a test that runs as root.
    storage = home.write("a file", "") / "zolt";
    // No folder can be made beneath a plain file, so the five levels counted below can come only
    // from the memory of this run.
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
    // Files may now grow to 20 bytes, less than the 29 letters of the saved property's name, so
    // the save cannot fit. The hard limit stays, which lets the soft one be raised again
    // afterwards.
    const rlimit full{20, before.rlim_max};
    // Exceeding the limit raises a signal that ends the process by default. Ignored, it turns into
    // a failed write that the game can handle.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_NO_THROW(complete(2));
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    // The limit holds for the whole process, so it is lifted before the next run. That run must
    // find level 1 from the disk, which makes two, and not the 2 that failed.
    restart();
    EXPECT_EQ(completedInLevelSelect(), 2);
}

} // namespace
} // namespace zolt
