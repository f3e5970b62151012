/*
 * Starts the small test application from a freshly packed folder and checks what a start shows,
 * logs and leaves behind, both when the files are whole and when some are absent or damaged. The
 * fixture packs first and holds a preloader off the stage, so a test can alter the folder before
 * `launch` or `runStartUp` sets the start going. The last test builds its own world for each round
 * instead of using the fixture.
 */
#include <random>

#include "brax/PackedFolderTest.hpp"
#include "brax/TestApplication.hpp"
#include "brax/content/BulkLoader.hpp"
#include "brax/content/SerialMetadataCache.hpp"
#include "brax/content/loaders/AMFLoader.hpp"
#include "brax/content/loaders/TextLoader.hpp"
#include "brax/ui/controls/ToggleButton.hpp"
#include "dist/Distribution.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/core/Parking.hpp"
#include "platform/data/ByteArray.hpp"
#include "platform/io/Files.hpp"
#include "support/Allocations.hpp"
#include "support/Sounds.hpp"

using namespace brax;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::EndsWith, testing::HasSubstr;
using testing::IsEmpty, testing::MatchesRegex, testing::Not;
using tests::TestPreloader;
using tests::TestProgram;
namespace fs = std::filesystem;

namespace {

class StartUpTest : public tests::PackedFolderTest {
protected:
    StartUpTest() {
        TestProgram::writeContent(sources);
        pack();
    }

    /// Runs until the application exists; its loads have not begun to arrive then.
    Ref<TestProgram> launch() {
        stage.addChild(preloader);
        host.runFrames(1);
        return preloader->program();
    }

    /// Gives the errors that nothing caught.
    std::vector<std::string> runStartUp() {
        return uncaughtErrorsOf([&] {
            launch();
            host.runFor(1000);
        });
    }

    // A refused start means exit code 1 and exactly one message, on a single line, that names the
    // culprit.
    void expectRefusal(const std::string& culprit) {
        runStartUp();
        EXPECT_EQ(runtime.exitCode(), 1);
        EXPECT_THAT(host.shownErrors(), ElementsAre(AllOf(HasSubstr(culprit), Not(HasSubstr("\n")))));
    }

    Ref<TestPreloader> preloader = make<TestPreloader>();
};

} // namespace

TEST_F(StartUpTest, AnApplicationRunsFromAPackedFolderAndLeavesNothingBehind) {
    stage.addChild(preloader);
    // Objects still parked from the set-up would be counted here but could be gone at the end,
    // which would spoil the comparison.
    platform::releaseParked();
    const std::size_t objectsBefore = Object::liveCount();
    {
        ASSERT_TRUE(host.runUntil([&] { return preloader->program() && preloader->program()->game(); }));
        // This reference ends with the block, before the objects are counted again; held any
        // longer, it would keep the game alive.
        const auto game = preloader->program()->game();
        const platform::Sprite& display = *game->screens->display();
        host.runFrames(2);

        host.click(display.child<ToggleButton>("Menu.music_mc"));
        host.runFor(1000);
        EXPECT_GT(tests::peakOf(host.listen(20)), 0.4);

        Button& next = display.child<Button>("Menu.next_mc");
        host.movePointer(next.getBounds(nullptr).centre());
        EXPECT_EQ(next.currentLabel(), "over");
        host.click(next);
        EXPECT_THAT(runtime.mixer().playing().back()->name(), EndsWith("Sfx.sound#click"));
        host.runFrames(3);
        EXPECT_EQ(display.numChildren(), 1);
        EXPECT_TRUE(display.findChild<Button>("Second.next_mc"));
        // The music belongs to the game and not to the screen, so it outlasts the menu.
        EXPECT_TRUE(game->music.isPlaying());
    }
    preloader->dispose();
    host.runFrames(2);
    EXPECT_THAT(runtime.mixer().playing(), IsEmpty());
    EXPECT_EQ(Object::liveCount(), objectsBefore);
}

TEST_F(StartUpTest, ASteadyFrameOfScreensAndControlsAllocatesNothing) {
    runStartUp();
    const auto& menu = preloader->program()->game()->screens->display()->child<GuiControl>("Menu");
    host.click(menu.child<ToggleButton>("music_mc"));
    host.movePointer(menu.child<Button>("next_mc").getBounds(nullptr).centre());
    host.onPresent = [this] { host.paint(); };
    // Two seconds at 60 frames a second to warm up, so that what is allocated once, on first use,
    // is not counted.
    host.runFrames(120);

    const int frame = menu.clip("spinner_mc").currentFrame();
    // The spinner's keys span 40 frames, so 130 steps are three rounds and ten more and must end
    // on another frame; 120 would come back to the same one.
    EXPECT_EQ(tests::allocationsOf([&] { host.runFrames(130); }), 0U);
    EXPECT_NE(menu.clip("spinner_mc").currentFrame(), frame);
    EXPECT_GT(host.renderer().statistics().pixelsRepainted, 0);
}

TEST_F(StartUpTest, LogsItsStepsShowsItsProgressAndFillsTheMetadataCache) {
    const auto art = make<platform::Sprite>();
    preloader->addChild(art);
    EXPECT_THAT(runStartUp(), IsEmpty());
    // Index 1 puts the art above the program, although the program was added later.
    EXPECT_EQ(preloader->getChildIndex(*art), 1);
    EXPECT_THAT(log.lines,
                ElementsAre(MatchesRegex("1 \\*{4}.*202.\\*{4}"), "1 Runtime: StandAlone 1.0.0",
                            "1 OS: Linux", "1 Screen Resolution: 1920 x 1080", "1 Stage Size: 940 x 640",
                            "1 Framerate: 60", "1 Vmo version: 1", "1 [Program] Loading VFS...",
                            "1 [Program] Loading content...", "1 [Program] Starting game..."));
    EXPECT_THAT(preloader->program()->shown, ElementsAre("100", "0", "100"));
    EXPECT_FALSE(preloader->program()->vfsFile());
    EXPECT_EQ(file("build.txt")->data(), "42");
    const char* root = "com.ostrel.brax.vfs::VFSRoot";
    ASSERT_TRUE(SerialMetadataCache::save().has(root));
    EXPECT_EQ(SerialMetadataCache::save().get(root), file("SerialMetadata.kcz")->data().get(root));

    uncaughtErrorsOf([&] { runtime.handle([] { throw Error("Oops"); }); });
    EXPECT_THAT(log.lines.back(), "4 Error: Oops");
}

TEST_F(StartUpTest, FindsItsImageInASubfolderWhateverThatIsCalled) {
    // The space, `%`, `#` and `?` cannot stand as they are in the path of a URL, so the folder's
    // name must be escaped on its way into one and restored on the way back.
    host.options().programFolder = folder.path() / "50% of #1?";
    tools::writeDistribution(sources.path(), host.options().programFolder / "data");
    const auto program = make<TestProgram>();
    program->folderName = "data/";
    stage.addChild(program);
    host.runFor(200);
    EXPECT_TRUE(program->game());
    EXPECT_THAT(VFS::baseUrl(), EndsWith("/data/"));
    program->dispose();
}

TEST_F(StartUpTest, GoesOnWithoutFilesThatMayBeAbsentButWaitsForTheRest) {
    fs::remove(folder.path() / "build.txt");
    folder.write("SerialMetadata.kcz", "damaged");
    const auto slow = make<BulkLoader>(1, TimeSpan(500));
    slow->add(make<TextLoader>("build.txt"));
    const auto program = launch();
    // This is still in time, because `addContent` needs the VFS root and so runs after the image
    // has arrived.
    program->extraContent = slow;
    host.runFor(400);
    // After about 400 ms the slow loader still holds the start back; by 700 ms it has ended and
    // the game is there.
    EXPECT_FALSE(program->game());
    host.runFor(300);
    EXPECT_TRUE(program->game());
    EXPECT_THAT(program->shown, Contains("Failed to load VFS:/build.txt").Times(1));
    EXPECT_THAT(log.lines, Contains(AllOf(HasSubstr("[Program] Going on without VFS:/build.txt"),
                                          Not(HasSubstr("\n")))));
}

TEST_F(StartUpTest, AnyOtherFileThatFailsEndsTheProgramWithItsName) {
    fs::remove(folder.path() / "content/data/notes.txt");
    expectRefusal("Cannot start from VFS:/content/data/notes.txt");
    EXPECT_FALSE(preloader->program()->game());
}

TEST_F(StartUpTest, AMissingImageEndsTheProgram) {
    fs::remove(folder.path() / "VFS.kcz");
    expectRefusal("VFS.kcz");
    EXPECT_THAT(preloader->program()->shown, ElementsAre(HasSubstr("VFS.kcz")));
}

TEST_F(StartUpTest, AnImageOfSomethingElseEndsTheProgram) {
    // A well-formed file, but one that holds a number where a `VFSRoot` is expected.
    folder.write("VFS.kcz", AMFLoader::pack(7));
    expectRefusal("VFS.kcz");
}

TEST_F(StartUpTest, ADamagedLibraryThatTheGameNeedsEndsTheProgram) {
    folder.write("content/ui/Screens.vmo", "damaged");
    expectRefusal("Screens.vmo");
}

TEST_F(StartUpTest, AnUnknownApplicationClassEndsTheProgram) {
    preloader = make<TestPreloader>("no.such.Main");
    expectRefusal("no.such.Main");
}

TEST_F(StartUpTest, ReloadingAtAnyStageStartsAfresh) {
    launch();
    for (const double wait : {0.0, 50.0, 300.0}) {
        const auto earlier = preloader->program();
        // The wait of 0 skips `runFor` altogether, since even `runFor(0)` lets pending loads
        // arrive, as `mount` relies on.
        if (wait > 0) host.runFor(wait);
        preloader->reload();
        EXPECT_FALSE(earlier->game() || earlier->parent());
    }
    host.runFor(300);
    EXPECT_TRUE(preloader->program()->game());
    // Four programs are made, but the first two are replaced after 0 and 50 ms; just the third,
    // given 300 ms, and the last get as far as this line.
    EXPECT_EQ(std::ranges::count(log.lines, "1 [Program] Starting game..."), 2);
}

TEST(StartUp, WhateverTheDamageToAStartUpFileItReachesTheGameOrSaysWhyNot) {
    const tests::TempFolder sources;
    const tests::TempFolder dist;
    TestProgram::writeContent(sources);
    sources.write(tools::CATALOG_SOURCE, platform::readFile(tests::sourceFolder() / "content/catalog.xml"));
    tools::writeDistribution(sources.path(), dist.path());
    // A fixed seed gives the same damage on each run, so a failing file and round can be repeated.
    std::mt19937 random(7);
    testing::internal::CaptureStderr();

    for (const char* name : {Program::IMAGE_FILE, Program::METADATA_FILE, tools::CATALOG_FILE}) {
        const std::string packed = platform::readFile(dist.path() / name);
        ByteArray plain(packed);
        // The damage goes into the unpacked bytes, which are then packed again; otherwise
        // decompression could reject the file before the readers behind it saw the damage.
        plain.uncompress();
        for (int round = 0; round < 150; ++round) {
            std::string bytes = plain.str();
            // Even rounds write a value from 0 to 31, odd rounds one from 0 to 255.
            bytes[random() % bytes.size()] = static_cast<char>(random() % (round % 2 ? 256 : 32));
            ByteArray damaged(bytes);
            damaged.compress();
            dist.write(name, damaged.str());

            tests::TestRuntime world({.programFolder = dist.path()});
            const auto preloader = make<TestPreloader>();
            world.uncaughtErrorsOf([&] {
                world.stage.addChild(preloader);
                world.host.runFor(400);
            });
            // Exactly one of the two must hold: a running game, or exit code 1. Neither would be a
            // start that stops without a word, both a game that runs on after a refusal.
            EXPECT_NE(bool(preloader->program()->game()), world.runtime.exitCode() == 1)
                << name << " " << round;
            preloader->dispose();
        }
        // Puts the whole file back, so that one file at a time is damaged.
        dist.write(name, packed);
    }
    testing::internal::GetCapturedStderr();
}
