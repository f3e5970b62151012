#pragma once

#include "driver/GameDriver.hpp"
#include "monkey/Journal.hpp"

namespace tools {

/// A calm player who takes over from the monkey, to show that the game can be left from wherever it has got
/// to. A way that is barred is an `Error`.
class WayOut {
public:
    WayOut(GameDriver& driver, Journal& journal) : mDriver(driver), mJournal(journal) {}

    /// Closes all that covers the room, and takes a step in it. Elsewhere it only closes what is open.
    void goOnPlaying();
    void goToTitle();

private:
    using Names = std::vector<std::string_view>;

    /// Clicks buttons of those names, the earlier name first, until the goal is met.
    void clickUntil(const std::string& what, const Names& buttons, const std::function<bool()>& goal);
    void clickFirstOf(const Names& buttons);
    bool isUncovered() const;
    void takeStep(zolt::GameplayScreen& room);

    GameDriver& mDriver;
    Journal& mJournal;
    bool mStepsByKey = false;
};

} // namespace tools
