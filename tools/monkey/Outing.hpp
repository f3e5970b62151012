#pragma once

#include "monkey/Antics.hpp"
#include "monkey/Monkey.hpp"
#include "monkey/Props.hpp"
#include "monkey/WayOut.hpp"

namespace tools {

/// One launch of the game under the monkey. It goes in rounds: from the title to some starting point, on at
/// random, and calmly back to the title. The last round is cut off wherever it has got to.
class Outing : public platform::Object {
public:
    Outing(Monkey& monkey, GameDriver::Options options);

    /// Gives the number of frames that have run, which can be a few more.
    std::uint64_t play(std::uint64_t frames);

private:
    void playRound();
    void goToStartingPoint();
    void openEditor();
    void followWalkthrough(const std::string& level);
    void runWild(int frames);
    bool isOver() const;

    void watch();
    void failOnFaults();

    Monkey& mMonkey;
    Dice& mDice;
    GameDriver mDriver;
    Antics mAntics;
    WayOut mWayOut;
    std::optional<Props> mProps;
    std::uint64_t mLastFrame = 0;
    std::size_t mDialogsCounted = 0;
};

} // namespace tools
