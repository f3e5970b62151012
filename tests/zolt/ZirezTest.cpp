/*
 * Tests the program around the rooms: the fit of the stage, the frames spent at rest, the title
 * music, saved progress, reports, sound, focus and the start with files damaged or absent. The
 * cases of ZirezTest work on the game and host of their fixture. The others construct a TestGame
 * themselves, because they need a different player type or program folder from the first moment
 * on.
 */
#include "zolt/Zirez.hpp"

#include "brax/audio/SoundManager.hpp"
#include "brax/diagnostics/Logger.hpp"
#include "driver/RoomPlayer.hpp"
#include "platform/data/ByteArray.hpp"
#include "platform/input/Keyboard.hpp"
#include "platform/io/Files.hpp"
#include "support/GameCopy.hpp"
#include "support/LogRecorder.hpp"
#include "zolt/GameTest.hpp"
#include "zolt/ui/controls/AvatarCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/ui/screens/LaunchScreen.hpp"

namespace zolt {
namespace {

using platform::ByteArray;
using platform::Point;
using ZirezTest = tests::GameTest;

int completedCount(const Zirez& zirez) {
    int count = 0;
    for (const bool isCompleted : zirez.completedLevels) count += isCompleted;
    return count;
}

TEST_F(ZirezTest, TheStageFitsAnyWindowAndStillTakesClicks) {
    const auto& title = *game.awaitScreen<LaunchScreen>().content();
    host.resize(1920, 1080);
    // The height decides the scale here: 1080 / 640 = 1.6875. The width becomes 940 * 1.6875 =
    // 1586.25, and half of the remaining 333.75 is left on either side.
    EXPECT_EQ(title.localToGlobal({0, 0}), (Point{166.875, 0}));
    EXPECT_EQ(title.localToGlobal({940, 640}), (Point{1920 - 166.875, 1080}));
    // Now the width decides: 470 / 940 = 0.5. The height becomes 320 and is centred in 1000, so
    // the lower edge lies at 340 + 320 = 660.
    host.resize(470, 1000);
    EXPECT_EQ(title.localToGlobal({940, 640}), (Point{470, 660}));
    game.startNewGame();
}

TEST_F(ZirezTest, AtRestTheTitleAndTheFirstRoomWakeOnlyForTheirClipsAndTakeAKeyAtOnce) {
    const platform::Runtime& runtime = platform::Runtime::current();
    // Counts frames as the difference of two readings, so those before the call do not matter.
    // Drawing without a pause would give about 600 in ten seconds and the clips alone about 150;
    // the limit of 300 lies between the two.
    const auto framesIn = [&](double milliseconds) {
        const std::uint64_t before = runtime.frameCount();
        host.runFor(milliseconds);
        return runtime.frameCount() - before;
    };
    game.awaitTitle();
    host.runFor(2000);
    // The frame rate is 60; the clips here change the picture some 15 times a second.
    EXPECT_LT(framesIn(10'000), 10 * 30u);

    tools::RoomPlayer room(game, game.openLevel("tut_1ID"));
    room.skipGuide();
    room.awaitRest();
    host.runFor(2000);
    EXPECT_LT(framesIn(10'000), 10 * 30u);

    const double start = game.findScreen<GameplayScreen>()->avatar->x();
    const double pressedAt = host.now();
    host.pressKey(platform::Keyboard::RIGHT);
    host.runFrames(1);
    // The key must take effect within a single frame although the room was at rest. The 0.001
    // leaves room for rounding in the clock.
    EXPECT_LT(host.now() - pressedAt, platform::Runtime::FRAME_MS + 0.001);
    EXPECT_GT(game.findScreen<GameplayScreen>()->avatar->x(), start);
    host.releaseKey(platform::Keyboard::RIGHT);
}

TEST_F(ZirezTest, TheTitleMusicFadesOutAndItsVoiceIsReadyForTheOutro) {
    game.startNewGame();
    const brax::SoundThread& music = game.zirez().videDozadIduvura().zirez_st();
    host.runFor(1000);
    EXPECT_NEAR(music.volume(), 0.5, 0.05);
    // Half the volume after one second points to a fade of two seconds, so 2100 milliseconds in
    // all lie just past its end.
    host.runFor(1100);
    EXPECT_TRUE(music.isStopped());
    // The volume has to be back at 1 once the music has stopped, or the next sound on this voice
    // would start silent.
    EXPECT_EQ(music.volume(), 1);
}

TEST_F(ZirezTest, LoadingMarksTheSavedLevelsAndNeverClearsOne) {
    game.awaitTitle();
    // The value is a C string and would end at a zero byte, so no case can contain one.
    const auto saved = [](const char* value) {
        return fmt::format("\x0A\x0B\x01\x3BmaxCompletedZeroBasedIndLevel{}", value);
    };
    // The cases load into the same game and the marks stay, so those that expect 0 have to come
    // first. The second case that expects 4 finds the marks of the one before it and must not take
    // them away.
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {"garbage", 0},
        {saved("\x01\x01"), 0},
        {saved("\x04\x03"), 0},
        {saved("\x04\x03\x01"), 4},
        {saved("\x04\x01\x01"), 4},
        {saved("\x04\x7F\x01"), 23},
    };
    for (const auto& [bytes, completed] : cases) {
        game.zirez().load(ByteArray(bytes));
        EXPECT_EQ(completedCount(game.zirez()), completed) << testing::PrintToString(bytes);
    }
}

TEST_F(ZirezTest, ACompletedLevelIsReportedUnderItsNumberAndCompletesThoseBefore) {
    game.awaitTitle();
    game.zirez().levelInd = 4;
    game.zirez().updateCompleteLevel();
    game.zirez().zoltTracker().ignitedAGas();
    // levelInd counts from 0, so index 4 is reported as level 5, and the indices 0 to 4 make five
    // completed levels. The gas ignited after that is already reported under 6.
    EXPECT_THAT(game.tasks, testing::ElementsAre("tq_completed_level_5", "tq_ignited_gas_6"));
    EXPECT_EQ(completedCount(game.zirez()), 5);
}

TEST_F(ZirezTest, ADesktopKeepsItsWindowAndItsSoundWithoutTheFocus) {
    game.awaitTitle();
    host.setFocused(false);
    EXPECT_FALSE(game.stage().fullScreen);
    EXPECT_FALSE(game.zirez().videDozadIduvura().muted());
}

// What the test games call a missing sound: the sound manager's warning, not a reply or a text that a trace
// quotes.
TEST_F(ZirezTest, OnlyASoundThatIsMissingIsAMissingSound) {
    game.awaitScreen<LaunchScreen>();
    // The message holds the very words of the warning, so a search for the words alone would take
    // it for a fault.
    brax::Logger::debug(R"(Data: {"error":"Missing sound"})", "WEB");
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
    // A folder of the content, and no sound.
    brax::SoundManager::play("audio");
    EXPECT_THAT(game.takeFaults(), testing::ElementsAre("[SOUND] Missing sound audio"));
}

TEST(Tablet, FillsTheScreenAndIsSilentWithoutTheFocus) {
    tests::TestGame game({.host = {.info = {.playerType = "Desktop"}}});
    const auto title = game.awaitScreen<LaunchScreen>().content();
    EXPECT_TRUE(game.stage().fullScreen);

    game.host().setFocused(false);
    EXPECT_EQ(brax::SoundManager::volume(), 0);
    game.host().setFocused(true);
    EXPECT_EQ(brax::SoundManager::volume(), 1);

    game.click(title->clip("muteBtog_mc"));
    // Regaining the focus brought the volume back to 1 above. Only losing and regaining it after
    // the click shows that this does not undo the player's muting.
    game.host().setFocused(false);
    game.host().setFocused(true);
    EXPECT_EQ(brax::SoundManager::volume(), 0) << "the player's own muting holds";
}

TEST(ZirezStartUp, AContentFileThatFailsEndsTheStartWithItsName) {
    namespace fs = std::filesystem;
    const std::string configuration =
        platform::readFile(tests::buildFolder() / "dist" / tests::GameCopy::CONFIG);
    // A null pointer leaves the file absent; any other text takes the place of its contents.
    const std::pair<const char*, const char*> cases[] = {
        {"content/shared/Art.vmo", nullptr},
        {"content/shared/Art.vmo", "damaged"},
        {"content/data/levels/tut_3ID.zlv", nullptr},
        {"content/ui/screens/LaunchScreen.vmo", nullptr},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const tests::GameCopy folder(configuration);
        fs::remove(folder.path() / name);
        if (bytes) folder.write(name, bytes);
        tests::TestGame game({.host = {.programFolder = folder.path()}});
        // The title is not awaited, since the start is meant to end before it. The time only has
        // to be enough for the failure to set the exit code.
        game.host().runFor(3000);
        EXPECT_EQ(platform::Runtime::current().exitCode(), 1);
        // Exactly one fault is expected, on a single line, so that one broken file does not set
        // off a series of messages.
        EXPECT_THAT(game.takeFaults(), testing::ElementsAre(testing::AllOf(
                                           testing::HasSubstr(std::string("Cannot start from VFS:/") + name),
                                           testing::Not(testing::HasSubstr("\n")))));
    }
}

TEST(ZirezStartUp, GoesOnWithoutTheFilesThatMayBeAbsent) {
    const tests::GameCopy folder(platform::readFile(tests::buildFolder() / "dist" / tests::GameCopy::CONFIG));
    std::filesystem::remove(folder.path() / "build.txt");
    std::filesystem::remove(folder.path() / "SerialMetadata.kcz");
    // The recorder has to exist before the game, because the lines it must catch are written
    // during the start.
    tests::LogRecorder log;
    tests::TestGame game({.host = {.programFolder = folder.path()}});
    game.awaitTitle();
    for (const char* name : {"build.txt", "SerialMetadata.kcz"})
        EXPECT_THAT(log.lines,
                    testing::Contains(testing::HasSubstr(std::string("Going on without VFS:/") + name)));
}

} // namespace
} // namespace zolt
