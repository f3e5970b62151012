/*
 * Lets a test build a room from a picture, act in it and compare the outcome as text. The method
 * open turns the picture into a level, and enter ties a player to its screen. The other helpers
 * that need a room go through that player, so one of these two has to come first.
 */
#pragma once

#include "driver/RoomPlayer.hpp"
#include "platform/data/Strings.hpp"
#include "zolt/GameTest.hpp"
#include "zolt/RoomPicture.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/ui/controls/AvatarCtrl.hpp"
#include "zolt/ui/controls/HudCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"

namespace tests {

/// The fixture of a test that plays in a room.
class RoomTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// A walkthrough in a small room, and the board after it.
    struct Story {
        const char* rule;
        const char* picture;
        const char* actions;
        const char* board;
    };

    void enter(zolt::GameplayScreen& screen) { mPlayer.emplace(game, screen); }
    /// See `levelFrom`.
    void open(std::string_view picture) { enter(game.openLevelText(levelFrom(picture))); }

    tools::RoomPlayer& player() { return *mPlayer; }
    zolt::GameplayScreen& room() { return mPlayer->screen(); }
    std::string board() { return mPlayer->board(); }

    /// Carries out actions that are separated by ", ", and gives the board.
    std::string play(std::string_view actions) {
        for (const std::string& action : platform::split(actions, ", ")) {
            // An expectation does not stop the test, so an action after the end of the game is
            // reported and still carried out.
            EXPECT_FALSE(player().isOver()) << "before " << action;
            player().perform(action);
        }
        return board();
    }

    // The stories run one after another in the same game, each in a freshly opened room. The wait
    // before the first action lets a fire that burns from the start, as in "A . f* w", run its
    // course.
    void expectAll(std::initializer_list<Story> stories) {
        for (const Story& story : stories) {
            SCOPED_TRACE(story.rule);
            open(story.picture);
            player().awaitRest();
            EXPECT_EQ(play(story.actions), story.board);
        }
    }

    void awaitAttempt(int number) {
        game.waitUntil("the attempt to begin", [&] { return zolt::GameData::attemptNum == number; });
    }

    void openMenu() { game.click(room().hudLayer().menuBtn()); }
    long timesPlayed(const std::string& sound) const { return std::ranges::count(game.sounds, sound); }

private:
    // Empty until enter is called; opening another room replaces the player of the one before.
    std::optional<tools::RoomPlayer> mPlayer;
};

} // namespace tests
