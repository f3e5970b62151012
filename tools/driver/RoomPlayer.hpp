#pragma once

#include "driver/GameDriver.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"

namespace tools {

/// Plays the room of a gameplay screen by key and pointer events alone.
class RoomPlayer : public platform::Object {
public:
    RoomPlayer(GameDriver& driver, zolt::GameplayScreen& screen)
        : mDriver(driver), mScreen(platform::refTo(&screen)) {}

    zolt::GameplayScreen& screen() const { return *mScreen; }

    /// Carries out one line of a walkthrough, and waits until the room is at rest, won or lost:
    ///
    ///     left, right, up, down       taps that key
    ///     coupler                     taps Space
    ///     melt X Y acid               melts that cube; also neutral or base
    ///     gas X Y                     turns that cube into gas
    ///     dispense X Y cube           takes a cube from that dispenser, if it offers one; also cubeFlam
    void perform(const std::string& action);
    /// The actions of a walkthrough, without its blank lines and its comments, which begin with "#".
    static std::vector<std::string> actionsOf(std::string_view walkthrough);

    /// "won", "hurt deathFire", "hurt deathPuddle", or where everything stands, as in
    /// "avatar 1,0 cube 2,1 acidic 3,1 4,1".
    std::string board() const;
    /// Whether the last action has won or lost the level.
    bool isOver() const { return mHasWon || !mScreen->hurt().empty(); }
    void awaitRest();

    // Single moves, which wait for nothing after them. A cell without such a thing is an `Error`.
    void clickCube(int x, int y);
    /// False when the dispenser offers nothing, so that no popup has opened.
    bool clickDispenser(int x, int y);
    /// In the dispenser's popup: "cube" or "cubeFlam".
    void chooseCube(std::string_view kind);
    /// Does nothing unless the guide's pages show.
    void skipGuide();

    zolt::TileCtrl& tile(int x, int y) const;
    /// On the stage.
    platform::Point centreOf(int x, int y) const;

private:
    void watchForWin();
    void act(const std::string& action);
    void dispense(int x, int y, std::string_view kind);

    GameDriver& mDriver;
    Ref<zolt::GameplayScreen> mScreen;
    bool mHasWon = false;
};

} // namespace tools
