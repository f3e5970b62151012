/*
 * Holds the benchmark scenes and runs them by name from a table. Scene::run launches a new game
 * with a FrameMeter on its host and calls the scene's function. Each function first brings a room
 * to rest outside the measurement, then passes the part that counts to FrameMeter::measure. Faults
 * that the driver gathered turn the result into an exception.
 */
#include "bench/Scenes.hpp"

#include <fmt/format.h>

#include "bench/FrameMeter.hpp"
#include "driver/MinigamePlayer.hpp"
#include "driver/PhaseDialogPlayer.hpp"
#include "driver/RoomPlayer.hpp"
#include "platform/io/Files.hpp"
#include "zolt/model/State.hpp"

namespace tools {

namespace {

using platform::Error;
using Times = std::vector<double>;

// Counted in frames, as the arguments of runFrames are.
constexpr int SECOND = 60;
/// It has the most in it, and the level before it leads there.
constexpr const char* BUSIEST_LEVEL = "23ID";
constexpr const char* LEVEL_BEFORE = "22ID";

// Leaves a room without its guide and at rest, then lets another 60 frames pass, so that effects
// of the opening are less likely to reach the measured frames.
void settle(GameDriver& driver, RoomPlayer& player) {
    player.skipGuide();
    player.awaitRest();
    driver.host().runFrames(SECOND);
}

/// The whole grid, with a flammable cube at 9,3, a lit burner far from it, and the avatar walled in at 0,0.
std::string openRoom() {
    std::vector<std::string> entries;
    const auto add = [&](std::string_view art, int x, int y, int layer, std::string_view type,
                         std::string_view rest = "") {
        // An entry holds the cell and then the same place in pixels, at 70 a cell: the cube at 9,3
        // becomes "TheCube_9_3_5_cubeFlam_630_210".
        entries.push_back(
            fmt::format("{}_{}_{}_{}_{}_{}_{}{}", art, x, y, layer, type, x * 70, y * 70, rest));
    };
    // The 77 cells run row by row over 11 columns and 7 rows: cell 12 is 1,1 and the last, 76, is
    // 10,6.
    for (int cell = 0; cell < 11 * 7; ++cell) add("TileFloor", cell % 11, cell / 11, 0, "floor");
    add("TileWallVertical", 1, 0, 6, "inner", "_left");
    add("TileWallHorizontal", 0, 1, 6, "inner", "_up");
    add("CharacterProtag", 0, 0, 4, "avatar");
    add("TheCube", 9, 3, 5, "cubeFlam");
    add("PilotFlame", 0, 6, 5, "burner", "_-1");
    return fmt::format("{}", fmt::join(entries, ";"));
}

Times cold(GameDriver& driver, FrameMeter& meter) {
    RoomPlayer player(driver, driver.openLevel(BUSIEST_LEVEL));
    settle(driver, player);
    Times times(15);
    // The action runs no frames itself, so the first time is that of the frame that measure adds,
    // which has to fill the caches again. Dropping them is counted too, since the clock starts
    // before the action.
    for (double& time : times) time = meter.measure([&] { driver.host().renderer().dropCaches(); }).front();
    return times;
}

Times idle(GameDriver& driver, FrameMeter& meter) {
    RoomPlayer player(driver, driver.openLevel(BUSIEST_LEVEL));
    settle(driver, player);
    return meter.measure([&] { driver.host().runFrames(10 * SECOND); });
}

Times walk(GameDriver& driver, FrameMeter& meter) {
    RoomPlayer player(driver, driver.openLevel(BUSIEST_LEVEL));
    settle(driver, player);
    return meter.measure([&] {
        // Sixteen actions in all. Opposite keys follow each other, so that the avatar stays near
        // its start where nothing blocks it.
        for (int round = 0; round < 4; ++round)
            for (const char* key : {"up", "down", "right", "left"}) player.perform(key);
    });
}

/// From the click that turns the cube into gas until the last flame is out.
Times explosion(GameDriver& driver, FrameMeter& meter) {
    RoomPlayer player(driver, driver.openLevelText(openRoom()));
    settle(driver, player);
    player.clickCube(9, 3);
    PhaseDialogPlayer dialog(driver);
    // The dialog is prepared before the clock starts, so that only the conversion and what follows
    // from it are timed.
    dialog.dragKnobTo(zolt::State::GAS);
    driver.host().runFrames(SECOND);
    const Times times = meter.measure([&] {
        dialog.convert();
        player.awaitRest();
    });
    // The expected board has neither a cube nor gas, and the burner still burns. Any other means
    // that the explosion did not run its course, and its times would be worthless.
    if (player.board() != "avatar 0,0 lit 0,6") throw Error("The gas has not burnt: " + player.board());
    return times;
}

/// From the click that opens it until it has closed, at a player's pace.
Times minigame(GameDriver& driver, FrameMeter& meter) {
    RoomPlayer player(driver, driver.openLevel("tut_13ID"));
    settle(driver, player);
    player.perform("right");
    player.clickDispenser(4, 3);
    driver.host().runFrames(SECOND);
    return meter.measure([&] {
        player.chooseCube("cubeFlam");
        MinigamePlayer game(driver);
        driver.host().runFrames(SECOND);
        game.skipGuide();
        // Each round waits 60 frames and then asks for one more than the present energy, so the
        // game is won step by step and not in one burst.
        while (game.dialog().energy() < zolt::FlamMinigameCtrl::ENERGY_TO_WIN) {
            driver.host().runFrames(SECOND);
            game.gatherEnergy(game.dialog().energy() + 1);
        }
        game.awaitClosed();
    });
}

/// From the step onto the lift until the next level is at rest.
Times levelChange(GameDriver& driver, FrameMeter& meter) {
    RoomPlayer player(driver, driver.openLevel(LEVEL_BEFORE));
    settle(driver, player);
    const auto actions =
        RoomPlayer::actionsOf(platform::readFile(fmt::format("{}/{}.walk", ZOLT_WALKTHROUGHS, LEVEL_BEFORE)));
    // All actions but the last are played untimed, and the last is the step that is measured. The
    // walkthrough must hold at least one action, since the count is lowered by one without a
    // check.
    for (const std::string& action : std::span(actions).first(actions.size() - 1)) player.perform(action);
    return meter.measure([&] {
        player.perform(actions.back());
        driver.waitUntil("the next level", [&] {
            // The new name alone is not enough: the wait goes on until the new room is at rest as
            // well.
            return player.screen().currLevelName() == BUSIEST_LEVEL && player.screen().isAtRest();
        });
    });
}

constexpr Scene SCENES[] = {{"cold", cold},           {"idle", idle},         {"walk", walk},
                            {"explosion", explosion}, {"minigame", minigame}, {"level-change", levelChange}};

} // namespace

std::vector<double> Scene::run() const {
    GameDriver driver;
    // Declared after the driver and so destroyed before it: its destructor clears a callback on
    // the driver's host, which must still exist.
    FrameMeter meter(driver.host());
    const Times times = play(driver, meter);
    if (const auto faults = driver.takeFaults(); !faults.empty()) throw Error(faults.front());
    return times;
}

std::span<const Scene> Scene::all() {
    return SCENES;
}

} // namespace tools
