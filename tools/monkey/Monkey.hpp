#pragma once

#include "monkey/Dice.hpp"
#include "monkey/Journal.hpp"
#include "monkey/Tally.hpp"

namespace tools {

/// Plays the game at random, launch after launch, in one edition after the other. The same seed plays the
/// same way, and a longer run begins like a shorter one.
class Monkey {
public:
    struct Options {
        std::uint32_t seed = 1;
        /// The folder that holds a solution for each level.
        std::filesystem::path walkthroughs;
        /// Where a picture of the screen goes on a failure; nowhere when empty.
        std::filesystem::path picture;
        /// Called every few frames, for as long as the game answers.
        std::function<void()> onSignOfLife = [] {};
    };

    explicit Monkey(Options options) : options(std::move(options)), dice(this->options.seed) {}

    /// Plays at least that many frames. Whatever is found wrong with the game is an `Error`.
    void play(std::uint64_t frames);
    /// Those of the launches that have ended.
    std::uint64_t framesPlayed() const { return mFramesPlayed; }
    /// The levels come in turn, so that none is left out.
    std::size_t takeLevelTurn() { return options.seed + mLevelTurns++; }

    const Options options;
    Dice dice;
    Journal journal;
    Tally tally;

private:
    GameDriver::Options nextLaunch();

    std::uint64_t mFramesPlayed = 0;
    std::size_t mLaunches = 0;
    std::size_t mLevelTurns = 0;
};

} // namespace tools
