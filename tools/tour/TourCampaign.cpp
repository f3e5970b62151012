/*
 * Plays the game from launch to outro and takes pictures on the way. The levels come from the
 * game's own sequence, and their moves from a walkthrough file for each. The album's names double
 * as a memory: a dialog, popup or minigame is shown in detail the first time it turns up, and
 * later ones are just played through. The steps run in one session, each starting on the screen
 * where the one before it ended.
 */
#include <fmt/format.h>

#include <sstream>

#include "driver/MinigamePlayer.hpp"
#include "driver/PhaseDialogPlayer.hpp"
#include "driver/RoomPlayer.hpp"
#include "driver/SignInPlayer.hpp"
#include "platform/io/Files.hpp"
#include "support/Paths.hpp"
#include "tour/Tour.hpp"
#include "tour/Visit.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/model/State.hpp"
#include "zolt/ui/controls/ConfirmationCtrl.hpp"
#include "zolt/ui/controls/CutSceneCtrl.hpp"
#include "zolt/ui/screens/CutSceneScreen.hpp"
#include "zolt/ui/screens/LaunchScreen.hpp"
#include "zolt/ui/screens/LevelSelectScreen.hpp"

namespace tools {

using namespace zolt;

namespace {

void watchStartUp(Visit& visit) {
    visit.shoot("preloading", 0);
    visit.shoot("splash", 800);
    const zolt::Main& main = *SignInPlayer(visit).main();
    // The loading art does not exist from the start, so its appearance is awaited rather than a
    // fixed time.
    visit.waitUntil("the loading art", [&] { return main.loadCtrl() != nullptr; });
    visit.shoot("loading", 50);
    visit.awaitTitle();
    visit.shoot("title", 2500);
}

/// Each scene when most of it has happened.
void watchCutscene(Visit& visit, const std::string& name) {
    constexpr double SCENE_MS = 4500;
    CutSceneCtrl& story = visit.awaitScreen<CutSceneScreen>().cutscene();
    // The count is read once, before the clicks, since the last of them leads out of the cutscene.
    for (int scene = 1, count = story.sceneCount(); scene <= count; ++scene) {
        // The click on the button leaves the pointer there, and its hover look would get into the
        // next picture.
        visit.pointAway();
        visit.shoot(fmt::format("{}-scene-{}", name, scene), SCENE_MS);
        visit.click(story.clip("continueBtn_mc"));
    }
}

// Serves any player that has openHelp and a dialog with these parts, here those of the phase
// dialog and the minigame. The help is left before the peek, and the pointer is moved off at the
// end so that the caller goes on with the dialog as usual.
template <class Player>
void showHelpAndPeek(Visit& visit, Player& player, const std::string& name) {
    player.openHelp();
    visit.shoot(name + "-help");
    visit.click(player.dialog().infoPanel().clip("footer_mc.backBtn_mc"));
    visit.hover(player.dialog().clip("collapseHit_mc"));
    visit.shoot(name + "-peek");
    visit.pointAway();
}

/// Leaves the cube as it was.
void showPhaseDialog(Visit& visit, RoomPlayer& room, int x, int y) {
    room.clickCube(x, y);
    PhaseDialogPlayer player(visit);
    visit.shoot("phase-solid");
    showHelpAndPeek(visit, player, "phase");
    player.dragKnobTo(State::GAS);
    visit.shoot("phase-gas", 1500);
    player.dragKnobTo(State::LIQUID);
    visit.shoot("phase-liquid", 1500);
    player.convert();
    // Neutral first, then both ends of the scale.
    for (const int pH : {7, 0, 14}) {
        player.dragPointerTo(pH);
        visit.shoot(fmt::format("phase-ph-{}", pH), 1200);
    }
    // The change is taken back and the dialog cancelled, then awaited until closed, because the
    // walkthrough's own action on this cube comes next.
    player.goBack();
    player.cancel();
    player.awaitClosed();
}

/// Takes no cube.
void showDispenser(Visit& visit, RoomPlayer& room, int x, int y) {
    // Both popups are wanted only once, so after that the dispenser is used without a detour.
    if (visit.hasShot("dispenser-popup-above") && visit.hasShot("dispenser-popup-below")) return;
    if (!room.clickDispenser(x, y)) return;
    // It opens away from the avatar.
    const bool above = room.screen().cubeSelectPopup->clip("content_mc").y() < 0;
    // A negative y of the content means that the popup lies above the dispenser.
    const std::string name = above ? "dispenser-popup-above" : "dispenser-popup-below";
    if (!visit.hasShot(name)) visit.shoot(name);
    // The second click closes the popup again without a choice, and the room must be at rest
    // before the real action follows.
    room.clickDispenser(x, y);
    visit.pointAway();
    room.awaitRest();
}

void playMinigame(Visit& visit, RoomPlayer& room, int x, int y) {
    room.clickDispenser(x, y);
    room.chooseCube("cubeFlam");
    MinigamePlayer player(visit);
    // The guide is not there each time, so it is read only if the player has one.
    if (player.guide()) visit.readGuide(*player.guide(), "guide-minigame");
    visit.shoot("minigame-start");
    showHelpAndPeek(visit, player, "minigame");
    visit.host().runFor(600);
    // Stopping at half the energy leaves time for a picture of the game in progress before it is
    // won.
    player.gatherEnergy(FlamMinigameCtrl::ENERGY_TO_WIN / 2);
    player.splitWater();
    visit.shoot("minigame-playing", 500);
    // The pointer is let go only after the picture, and before the gathering goes on.
    visit.host().releasePointer();
    player.gatherEnergy(FlamMinigameCtrl::ENERGY_TO_WIN);
    visit.shoot("minigame-won", 2100);
    player.awaitClosed();
    room.awaitRest();
}

/// Carries out an action of a walkthrough. The first of each kind is looked at on the way.
void perform(Visit& visit, RoomPlayer& room, const std::string& action) {
    std::string verb;
    int x = 0;
    int y = 0;
    // "melt 5 3 base" gives "melt", 5 and 3, and the rest is left to RoomPlayer. For an action
    // without numbers, such as "up", x and y stay 0.
    std::istringstream(action) >> verb >> x >> y;

    if (verb == "melt" && !visit.hasShot("phase-solid")) showPhaseDialog(visit, room, x, y);
    if (verb == "dispense") showDispenser(visit, room, x, y);
    // The minigame's run takes the cube itself, so it replaces the action instead of coming before
    // it as the other detours do. Performing the action too would use the dispenser twice.
    if (action.ends_with("cubeFlam") && !visit.hasShot("minigame-start"))
        return playMinigame(visit, room, x, y);
    room.perform(action);
    // Not every gas will do: the picture waits for the first time that flammable gas is in the
    // room.
    if (verb == "gas" && !visit.hasShot("play-gas") && !room.screen().flammableGases().isEmpty())
        visit.shoot("play-gas", 0);
}

void playLevels(Visit& visit) {
    RoomPlayer room(visit, visit.awaitScreen<GameplayScreen>());
    // These must be set up before the first move, since the sounds come in the middle of actions,
    // where no step of the walkthrough could stop for a picture.
    visit.shootAfterSound("reachedPortal", "level-won", 700);
    visit.shootAfterSound("energyContract", "play-coupler", 120);
    visit.shootAfterSound("cubeDispense", "play-dispensing", 250);
    visit.shootAfterSound("gasCubeExplode", "play-fire", 400);

    const auto walkthroughs = tests::sourceFolder() / "tests/walkthroughs";
    int number = 0;
    for (const std::string& level : visit.zirez().levelSequence) {
        // The number is raised here and used again below, so "guide-01" and "level-01" belong to
        // the same level. The guide has to be read before the level can begin.
        visit.readGuide(room, fmt::format("guide-{:02}", ++number));
        visit.waitUntil("the level to begin", [&] { return room.screen().isAtRest(); });
        visit.pointAway();
        visit.shoot(fmt::format("level-{:02}", number));
        visit.readHelp(room);
        // The file is named after the level, as "2ID.walk" for "2ID".
        for (const auto& action : RoomPlayer::actionsOf(platform::readFile(walkthroughs / (level + ".walk"))))
            perform(visit, room, action);
        // Stops at the level that went wrong, rather than later while waiting for a next one that
        // does not come.
        if (room.board() != "won") throw platform::Error("The walkthrough does not win " + level);
    }
}

} // namespace

void tourCampaign(Album& album) {
    Visit visit(album);
    watchStartUp(visit);
    visit.startNewGame();
    watchCutscene(visit, "intro");
    playLevels(visit);
    watchCutscene(visit, "outro");

    const auto& levels = *visit.awaitScreen<LevelSelectScreen>().content();
    visit.pointAway();
    visit.shoot("level-select-complete", 1500);
    visit.click(levels.clip("menuBtn_mc"));
    const auto& title = *visit.awaitScreen<LaunchScreen>().content();
    visit.shoot("title-with-progress", 2500);
    // With the campaign played, this button brings up a question, which is pictured and left
    // unanswered.
    visit.click(title.clip("playBtn_mc"));
    visit.shoot("new-game-question");
    visit.finish();
}

} // namespace tools
