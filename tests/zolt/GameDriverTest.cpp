#include "driver/RoomPlayer.hpp"
#include "zolt/GameTest.hpp"
#include "zolt/ui/controls/CutSceneCtrl.hpp"
#include "zolt/ui/controls/HalvidCtrl.hpp"
#include "zolt/ui/screens/CutSceneScreen.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"

namespace tools {
namespace {

struct Drive {
    /// When each of the driver's clicks came, on the host's clock, and when the room came to rest.
    std::vector<double> moments;
    platform::Bitmap picture;
    std::uint64_t framesRun = 0;
};

/// From the title through the intro and the first lesson's pages into the room, as a player who looks at each
/// scene and page for a while. A frame listener that says nothing keeps the loop from resting.
Drive playIntoTheFirstRoom(bool keepAwake) {
    tests::TestGame game;
    if (keepAwake) game.stage().addEventListener(platform::Event::ENTER_FRAME, &game, [] {});
    Drive drive;
    const auto clickOn = [&](platform::DisplayObject& button) {
        game.host().runFor(2000);
        game.click(button);
        drive.moments.push_back(game.host().now());
    };

    game.startNewGame();
    drive.moments.push_back(game.host().now());
    const auto story = platform::refTo(&game.awaitScreen<zolt::CutSceneScreen>().cutscene());
    for (int scene = 1; scene <= story->sceneCount(); ++scene) clickOn(story->clip("continueBtn_mc"));

    RoomPlayer room(game, game.awaitScreen<zolt::GameplayScreen>());
    const auto& mount = room.screen().intro->clip("mount_mc");
    game.waitUntil("the guide to show", [&] { return mount.numChildren() > 0; });
    const auto guide = platform::refTo(dynamic_cast<zolt::HalvidCtrl*>(mount.getChildAt(0).get()));
    for (int page = 1; page <= guide->clip("switch_mc").totalFrames(); ++page)
        clickOn(guide->clip("tutHalvidContinueBtn_mc"));
    room.awaitRest();
    drive.moments.push_back(game.host().now());
    drive.picture = game.host().screenshot();
    drive.framesRun = platform::Runtime::current().frameCount();
    return drive;
}

TEST(GameDriver, ClicksAtTheSameMomentsAndSeesTheSamePicturesWhetherTheLoopRestsOrNot) {
    const Drive awake = playIntoTheFirstRoom(true);
    const Drive resting = playIntoTheFirstRoom(false);
    EXPECT_GE(awake.moments.size(), 6u);
    EXPECT_LT(resting.framesRun, awake.framesRun);
    EXPECT_EQ(resting.moments, awake.moments);
    EXPECT_TRUE(resting.picture == awake.picture);
}

} // namespace
} // namespace tools
