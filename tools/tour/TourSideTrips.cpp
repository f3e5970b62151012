/*
 * Covers what a winning run passes by, in two launches. The first gets the avatar hurt, restarts,
 * plays the level through and goes by way of the pause menu to the level select and the survey.
 * The second opens a few levels on a host that reports another player type, for the guides and
 * help that differ there.
 */
#include "brax/ui/controls/ToggleButton.hpp"
#include "brax/ui/screen/ScreenManager.hpp"
#include "driver/RoomPlayer.hpp"
#include "tour/Tour.hpp"
#include "tour/Visit.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/ui/controls/HudCtrl.hpp"
#include "zolt/ui/screens/LevelSelectScreen.hpp"

namespace tools {

using namespace zolt;

namespace {

/// The part at that path of the topmost child that has one.
platform::MovieClip& partOfTopmost(const platform::Sprite& parent, std::string_view path) {
    // Later children are drawn over earlier ones, so the search runs from the last. Children that
    // are no sprites or lack the path are passed over, and finding nothing throws, so callers can
    // use the result unchecked.
    for (int index = parent.numChildren() - 1; index >= 0; --index) {
        const auto* child = parent.getChildAt(index)->asSprite();
        if (auto* part = child ? child->findChild<platform::MovieClip>(path) : nullptr) return *part;
    }
    throw platform::Error("Nothing shows a " + std::string(path));
}

} // namespace

void tourSetbacks(Album& album) {
    Visit visit(album);
    RoomPlayer room(visit, visit.openLevel("tut_6ID"));
    const GameplayScreen& screen = room.screen();
    room.skipGuide();

    // With the cube gone, nothing stands between the avatar and the acid.
    for (const char* action : {"up", "gas 5 3", "up", "up"}) room.perform(action);
    // The pictures that follow would show nothing of note if the avatar were unharmed, so the tour
    // fails here instead.
    if (screen.hurt().empty()) throw platform::Error("The acid did not hurt.");
    visit.shoot("hurt");
    visit.shoot("recovering", 1000);

    visit.click(screen.hudLayer().localRestartBtn());
    visit.shoot("replay-question");
    // The reference keeps the button alive after the question has gone, so that the wait below can
    // still ask whether it is on a stage.
    const auto no = platform::refTo(&partOfTopmost(screen.menuLayer(), "panel_mc.cancelBtn_mc"));
    visit.click(*no);
    visit.waitUntil("the question to close", [&] { return !no->stage(); });
    visit.shoot("shutters", 200);

    // The cube at 5 3, turned to gas before, is now melted as a base. Each move waits for rest,
    // the first one also for the restart to finish.
    for (const char* action : {"up", "melt 5 3 base", "up", "up", "up", "up"}) {
        visit.waitUntil("the level to begin", [&] { return screen.isAtRest(); });
        room.perform(action);
    }
    visit.click(screen.hudLayer().muteBTog());
    visit.click(screen.hudLayer().menuBtn());
    visit.shoot("pause-menu");
    visit.click(screen.lvlSelectBtn());
    visit.awaitScreen<LevelSelectScreen>();
    visit.pointAway();
    visit.shoot("level-select", 1500);

    // Nothing in the game brings up the survey's tab yet.
    visit.zirez().showSurvey();
    // The tab is not part of a screen, so the search starts at the parent of the screens' display.
    visit.click(partOfTopmost(*visit.zirez().screenManager().display()->parent(), "headerBtog_mc"));
    visit.shoot("survey");
    visit.finish();
}

void tourTablet(Album& album) {
    // The player type is all that this leg changes about the host.
    Visit visit(album, {.host = {.info = {.playerType = "Desktop"}}});
    for (const char* level : {"tut_1ID", "tut_3ID"}) {
        RoomPlayer room(visit, visit.openLevel(level));
        visit.readGuide(room, std::string("guide-tablet-") + level);
    }
    // Each level gets a RoomPlayer of its own, built on the screen that openLevel returns.
    for (const char* level : {"11ID", "15ID"}) {
        RoomPlayer room(visit, visit.openLevel(level));
        // The buttons have to slide in.
        visit.host().runFor(1000);
        visit.readHelp(room);
    }
    visit.finish();
}

} // namespace tools
