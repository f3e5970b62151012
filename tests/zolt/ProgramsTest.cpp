/*
 * Starts the built programs on an X server and checks that their windows show what the game shows
 * when played headless. A RealWindow holds both: its twin is played first and supplies the
 * expected picture and the place of each button, and a click then goes to the two of them. They
 * run on separate clocks, so a test calls catchesUp() before it clicks, to be sure that the
 * program has reached the same screen.
 */
#include <thread>

#include "support/PlatformStandIn.hpp"
#include "support/XServer.hpp"
#include "zolt/GameTest.hpp"
#include "zolt/ui/controls/HudCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/ui/screens/IntroScreen.hpp"
#include "zolt/ui/screens/LaunchScreen.hpp"
#include "zolt/ui/screens/LevelSelectScreen.hpp"

namespace zolt {
namespace {

namespace fs = std::filesystem;

/// The share of places at which a picture and the part of another at `x0`, `y0` have nearly the same colour.
double likeness(const platform::Bitmap& a, const platform::Bitmap& b, int x0 = 0, int y0 = 0) {
    // Every fourth pixel is taken both ways, so a picture of 800 by 544 is judged at 200 * 136 =
    // 27,200 places. A place counts when its three colour channels each differ by 4 at most. The
    // first picture must not be empty, and the second must reach at least to x0 + width and y0 +
    // height.
    int alike = 0;
    int all = 0;
    for (int y = 0; y < a.height(); y += 4) {
        for (int x = 0; x < a.width(); x += 4, ++all) {
            const auto near = [&](int shift) {
                return std::abs(int(a.at(x, y) >> shift & 0xFF) -
                                int(b.at(x0 + x, y0 + y) >> shift & 0xFF)) <= 4;
            };
            alike += near(0) && near(8) && near(16);
        }
    }
    return 1.0 * alike / all;
}

/// A screen, the part of it that its panels leave free if it has any, and where the window is to open on it.
struct Screen {
    // The window's default is built from these two, so they must stay declared before it.
    int width = platform::Stage::AUTHORED_WIDTH;
    int height = platform::Stage::AUTHORED_HEIGHT;
    std::optional<platform::PixelRect> freeArea;
    platform::PixelRect window{0, 0, width, height};
};

/// Runs a real program in a real window. A headless twin, in a window of the same size, plays ahead of it, to
/// say where to click and what the window must then show.
class RealWindow {
public:
    // The twin takes its content from the program's own folder, so both play the same files.
    RealWindow(const fs::path& program, Edition edition, const Screen& screen = {})
        : twin({.host = {.programFolder = program.parent_path()}, .edition = edition}),
          mScreen(screen.width, screen.height),
          mWindow(screen.window) {
        // The free area must be set before the program starts, as it chooses its window by it.
        if (screen.freeArea) mScreen.leaveFree(*screen.freeArea);
        twin.host().resize(mWindow.width, mWindow.height);
        // Starting in the root folder shows that the program finds its content without the working
        // directory; it also means that the path given must be absolute. The data folder is a
        // fresh one, so saves of the real user are neither read nor changed.
        mProgram.emplace(std::vector<std::string>{"env", "--chdir=/", "DISPLAY=" + mScreen.display(),
                                                  "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                                  "XDG_DATA_HOME=" + mHome.path().string(), program});
    }

    // Looks up to 600 times with a pause of 100 ms, so a slow program has at least a minute, while
    // one that has exited ends the wait at once. The best likeness is kept for the failure
    // message.
    testing::AssertionResult catchesUp() {
        twin.host().runFor(2500);
        const platform::Bitmap expected = twin.host().screenshot();
        double best = 0;
        for (int look = 0; look < 600 && !mProgram->poll(); ++look) {
            best = std::max(best, likeness(expected, mScreen.picture(), mWindow.x, mWindow.y));
            if (best > 0.9) return testing::AssertionSuccess();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return testing::AssertionFailure() << "likeness " << best << ", exit code " << mProgram->exitCode();
    }

    // The point is the window's own and is moved by the window's corner for the screen: with a
    // window at 92, 28 the point 100, 50 is clicked at 192, 78.
    void click(platform::DisplayObject& control) {
        const platform::Point point = twin.hover(control);
        twin.host().click(point);
        mScreen.click({point.x + mWindow.x, point.y + mWindow.y});
    }

    tests::TestGame twin;

private:
    // The program is declared last and so ends before the screen and the home folder that it uses.
    tests::XServer mScreen;
    platform::PixelRect mWindow;
    tests::TempFolder mHome;
    std::optional<platform::ChildProcess> mProgram;
};

// A failed ASSERT leaves only this function, so a test that goes on afterwards must call it
// through ASSERT_NO_FATAL_FAILURE.
void playIntoTheFirstLevel(RealWindow& window) {
    auto& title = window.twin.awaitScreen<LaunchScreen>();
    ASSERT_TRUE(window.catchesUp());
    window.click(title.content()->clip("playBtn_mc"));

    auto& intro = window.twin.awaitScreen<IntroScreen>();
    ASSERT_TRUE(window.catchesUp());
    window.click(intro.content()->clip("skipBtn_mc"));

    EXPECT_EQ(window.twin.awaitScreen<GameplayScreen>().currLevelName(), "tut_1ID");
    EXPECT_TRUE(window.catchesUp());
}

TEST(Programs, ZoltGetsFromTheTitleIntoTheFirstLevel) {
    RealWindow window(tests::buildFolder() / "dist/zolt", {});
    playIntoTheFirstLevel(window);
}

TEST(Programs, OnASmallScreenTheWindowOpensWhollyInSightWithEveryButtonOfALevel) {
    // The first window is limited by the screen's width and centred in its height: 28 + 544 + 28 =
    // 600. The second is limited by the height that the panel leaves, 28 + 572 = 600, and centred
    // in the width: 92 + 840 + 92 = 1024.
    const Screen screens[] = {
        {.width = 800, .height = 600, .window = {0, 28, 800, 544}},
        {.width = 1024, .height = 600, .freeArea = {{0, 28, 1024, 572}}, .window = {92, 28, 840, 572}},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        RealWindow window(tests::buildFolder() / "dist/zolt", {}, screen);
        ASSERT_NO_FATAL_FAILURE(playIntoTheFirstLevel(window));
        auto& level = window.twin.awaitScreen<GameplayScreen>();
        const auto& guide = level.intro->clip("mount_mc");
        window.twin.waitUntil("the guide", [&] { return guide.numChildren() > 0; });
        window.click(dynamic_cast<platform::MovieClip&>(*guide.getChildAt(0)).clip("tutHalvidSkipBtn_mc"));
        window.twin.waitUntil("the guide to leave", [&] { return !level.intro->parent(); });
        ASSERT_TRUE(window.catchesUp());

        HudCtrl& hud = level.hudLayer();
        const platform::Rectangle inSight{0, 0, 1.0 * screen.window.width, 1.0 * screen.window.height};
        for (const platform::DisplayObject* button : std::initializer_list<const platform::DisplayObject*>{
                 &hud.couplerBtn(), &hud.localRestartBtn(), &hud.muteBTog(), &hud.menuBtn()}) {
            // A button that is cut off by the window's edge has an intersection smaller than its
            // bounds.
            const platform::Rectangle bounds = button->getBounds(nullptr);
            EXPECT_EQ(inSight.intersection(bounds), bounds) << button->name();
        }
        window.click(hud.menuBtn());
        ASSERT_TRUE(window.catchesUp()) << "the menu";
        window.click(level.lvlSelectBtn());
        window.twin.awaitScreen<LevelSelectScreen>();
        EXPECT_TRUE(window.catchesUp());
    }
}

TEST(Programs, ZoltDevGetsFromTheTitleIntoTheFirstLevel) {
    RealWindow window(tests::buildFolder() / "dist/zolt-dev", {.developer = true});
    playIntoTheFirstLevel(window);
}

TEST(Programs, ZoltOnlineReachesItsPlatformAndShowsTheSignIn) {
    tests::PlatformStandIn service;
    tests::TempFolder copy;
    // A copy is configured, so the build's own folder stays as it is for the other tests. The twin
    // reads the same copy and therefore calls the same service.
    fs::copy(tests::buildFolder() / "dist", copy.path(), fs::copy_options::recursive);
    copy.write("content/config/DeziConfig.xml", service.configuration());

    RealWindow window(copy.path() / "zolt-online", {.standAlone = false});
    window.twin.waitUntil("the replies", [&] { return !service.calls().empty(); });
    ASSERT_TRUE(window.catchesUp());
    const auto calls = service.calls();
    EXPECT_EQ(std::ranges::count(calls, calls.front()), 2) << "once from the program and once from its twin";
}

} // namespace
} // namespace zolt
