#include <thread>

#include "support/PlatformStandIn.hpp"
#include "support/XServer.hpp"
#include "zolt/GameTest.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/ui/screens/IntroScreen.hpp"
#include "zolt/ui/screens/LaunchScreen.hpp"

namespace zolt {
namespace {

namespace fs = std::filesystem;

/// The share of places at which two pictures have nearly the same colour.
double likeness(const platform::Bitmap& a, const platform::Bitmap& b) {
    int alike = 0;
    int all = 0;
    for (int y = 0; y < a.height(); y += 4) {
        for (int x = 0; x < a.width(); x += 4, ++all) {
            const auto near = [&](int shift) {
                return std::abs(int(a.at(x, y) >> shift & 0xFF) - int(b.at(x, y) >> shift & 0xFF)) <= 4;
            };
            alike += near(0) && near(8) && near(16);
        }
    }
    return 1.0 * alike / all;
}

/// Runs a real program in a real window. A headless twin plays ahead of it, to say where to click and what
/// the window must then show.
class RealWindow {
public:
    RealWindow(const fs::path& program, Edition edition)
        : twin({.host = {.programFolder = program.parent_path()}, .edition = edition}),
          mProgram({"env", "--chdir=/", "DISPLAY=" + mScreen.display(), "SDL_VIDEODRIVER=x11",
                    "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + mHome.path().string(), program}) {}

    testing::AssertionResult catchesUp() {
        twin.host().runFor(2500);
        const platform::Bitmap expected = twin.host().screenshot();
        double best = 0;
        for (int look = 0; look < 600 && !mProgram.poll(); ++look) {
            best = std::max(best, likeness(expected, mScreen.picture()));
            if (best > 0.9) return testing::AssertionSuccess();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return testing::AssertionFailure() << "likeness " << best << ", exit code " << mProgram.exitCode();
    }

    void click(platform::DisplayObject& control) {
        const platform::Point point = twin.hover(control);
        twin.host().click(point);
        mScreen.click(point);
    }

    tests::TestGame twin;

private:
    tests::XServer mScreen;
    tests::TempFolder mHome;
    platform::ChildProcess mProgram;
};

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

TEST(Programs, ZoltDevGetsFromTheTitleIntoTheFirstLevel) {
    RealWindow window(tests::buildFolder() / "dist/zolt-dev", {.developer = true});
    playIntoTheFirstLevel(window);
}

TEST(Programs, ZoltOnlineReachesItsPlatformAndShowsTheSignIn) {
    tests::PlatformStandIn service;
    tests::TempFolder copy;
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
