/*
 * Runs one outing after another until enough frames are played, and checks after each that its
 * objects are gone.
 */
#include "monkey/Monkey.hpp"

#include <fmt/format.h>

#include "monkey/Outing.hpp"
#include "zolt/ui/minigames/flammability/FlamMinigameCtrl.hpp"

namespace tools {

using platform::Object;

namespace {

constexpr const char* EDITIONS[] = {"desktop", "tablet", "developer"};

} // namespace

void Monkey::play(std::uint64_t frames) {
    // What is made once for the whole process is no leak.
    GameDriver().awaitTitle();
    // The temporary driver above is already destroyed, so this counts only what outlives a game.
    // The outings below are temporaries too, gone before their check.
    const std::size_t liveBefore = Object::liveCount();

    while (mFramesPlayed < frames) {
        const std::uint64_t length = dice.between(4'000, 16'000);
        mFramesPlayed += Outing(*this, nextLaunch()).play(std::min(length, frames - mFramesPlayed));
        if (Object::liveCount() > liveBefore)
            throw platform::Error(
                fmt::format("{} objects have outlived the game.", Object::liveCount() - liveBefore));
    }
}

GameDriver::Options Monkey::nextLaunch() {
    // Seed 1 starts with "tablet", as 1 % 3 is 1, then goes on to "developer" and "desktop".
    const std::string edition = EDITIONS[(options.seed + mLaunches++) % std::size(EDITIONS)];
    journal.note("launch the " + edition + " edition");
    tally.count("edition " + edition);
    // As in a new process.
    zolt::FlamMinigameCtrl::FIRST_TIME = true;

    GameDriver::Options launch{.edition{.developer = edition == "developer"}};
    launch.host.seed = dice.between(1, 1'000'000);
    if (edition == "tablet") launch.host.info.playerType = "Desktop";
    return launch;
}

} // namespace tools
