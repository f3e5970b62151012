/*
 * Replays a walkthrough on one level file and prints the board as it goes. Both files are read
 * before the game is launched, then a RoomPlayer performs the actions one by one through the
 * GameDriver. Faults that the driver has collected are reported at the end and make the exit code
 * 1.
 */
#include <fmt/format.h>

#include "driver/RoomPlayer.hpp"
#include "platform/io/Files.hpp"

namespace {

constexpr const char* USAGE = R"(Usage: zolt-replay LEVEL WALKTHROUGH [PICTURE.png]

Plays a level file in the real game, without a window, by key and pointer events, and prints the board after
each action of the walkthrough. The picture shows the screen at the end.
)";

/// The name decides whether cubes can change phase. Neither of these two has a guide to be clicked away.
std::string nameToPlayUnder(const std::filesystem::path& level) {
    return zolt::GameplayScreen::isEarlyLevel(level.stem().string()) ? "2ID" : "room";
}

void replay(const std::vector<std::filesystem::path>& files) {
    const std::string levelString = platform::readFile(files[0]);
    const auto actions = tools::RoomPlayer::actionsOf(platform::readFile(files[1]));

    tools::GameDriver driver;
    tools::RoomPlayer player(driver, driver.openLevelText(levelString, nameToPlayUnder(files[0])));
    // Checked before the first wait or action, so that a file without an avatar gets a message
    // that names it.
    if (!player.screen().avatar) throw platform::Error(files[0].string() + " is not a level with an avatar.");
    player.awaitRest();
    for (const std::string& action : actions) {
        // If the room is over before the first action, that action is skipped, but the board is
        // still printed once before the loop ends.
        if (!player.isOver()) player.perform(action);
        fmt::print("{}\n", player.board());
        if (player.isOver()) break;
    }

    // Saved before the faults are thrown, so that a replay with faults still leaves its picture.
    if (files.size() > 2) driver.saveScreenshot(files[2]);
    const auto faults = driver.takeFaults();
    if (!faults.empty()) throw platform::Error(fmt::format("{}", fmt::join(faults, "\n")));
}

} // namespace

int main(int count, char** arguments) {
    if (count != 3 && count != 4) {
        fmt::print(stderr, "{}", USAGE);
        return 2;
    }
    try {
        replay({arguments + 1, arguments + count});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
