#pragma once

#include <set>

#include "driver/GameDriver.hpp"
#include "monkey/Dice.hpp"
#include "monkey/Journal.hpp"

namespace tools {

/// All that the monkey does to the keys, the pointer and the window. It seldom waits for an animation to end,
/// and often leaves a key or the button held while it goes on to something else.
class Antics {
public:
    Antics(GameDriver& driver, Dice& dice, Journal& journal)
        : mDriver(driver), mHost(driver.host()), mDice(dice), mJournal(journal) {}

    /// Does one thing, and lets some frames pass or none.
    void playOne();
    /// Lets go of everything, and gives the window back its size and the focus.
    void calmDown();

private:
    /// Runs the game, now and then with its pictures painted.
    void pass(int frames);
    void linger();

    // The keys.
    void walk();
    void tapKey();
    void holdKey();
    void releaseKey();
    void tabAndEnter();
    void typeText();
    void useConsole();

    // The window.
    void resize();
    void switchFocus();
    void switchMinimised();
    void stall();

    // The pointer: AnticsPointer.cpp.
    /// Moves the pointer, mostly onto something that answers presses.
    void aim(std::string_view purpose);
    /// False when nothing can be reached. With names, only objects of those names count.
    bool aimAtSomething(std::string_view purpose, const std::set<std::string_view>& names = {});
    bool sparesExit(const platform::DisplayObject& target);
    void hover();
    void click();
    void clickInBurst();
    void drag();
    void switchButton();
    void setButton(bool down);
    void leaveWindow();
    void turnWheel();
    void dragBy(platform::Point distance);
    /// Works towards the end of what is open, which blind chance would seldom reach.
    void makeHeadway();
    void playMinigame();
    void drawInEditor();

    GameDriver& mDriver;
    platform::HeadlessHost& mHost;
    Dice& mDice;
    Journal& mJournal;
    std::set<int> mHeldKeys;
    bool mButtonIsDown = false;
};

} // namespace tools
