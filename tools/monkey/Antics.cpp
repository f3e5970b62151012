/*
 * Sends random keys, text, console commands, window changes and stalls to the headless host, one
 * antic at a time. playOne draws an antic by weight, plays it and then lets a random number of
 * frames pass. The antics share mHeldKeys and mButtonIsDown, which must follow what the host has
 * been told, because releaseKey, calmDown and setButton decide by them alone. The choices are
 * throws of mDice, so adding, dropping or reordering a throw changes the rest of a seeded run.
 */
#include "monkey/Antics.hpp"

#include <fmt/format.h>

#include "brax/io/KeyCodes.hpp"
#include "driver/ConsolePlayer.hpp"
#include "monkey/Sight.hpp"
#include "platform/input/Keyboard.hpp"

namespace tools {

using brax::KeyCodes;
using platform::Keyboard;
using platform::Runtime;
using platform::Stage;

namespace {

constexpr int MOVING_KEYS[] = {KeyCodes::LEFT, KeyCodes::RIGHT, KeyCodes::UP, KeyCodes::DOWN,
                               KeyCodes::A,    KeyCodes::D,     KeyCodes::W,  KeyCodes::S};
// Picked from evenly, so repeating a key raises its odds: Space comes up in 3 of 15 picks.
constexpr int OTHER_KEYS[] = {Keyboard::SPACE,
                              Keyboard::SPACE,
                              Keyboard::SPACE,
                              Keyboard::ENTER,
                              Keyboard::TAB,
                              KeyCodes::ESC,
                              Keyboard::BACKSPACE,
                              Keyboard::DELETE,
                              Keyboard::HOME,
                              Keyboard::END,
                              'C',
                              'V',
                              'X',
                              'P',
                              'R'};
constexpr const char* TEXTS[] = {"0", "1", "3", "7", "14", "99999999999", "-2", "1.5", "x", " ", "é_;"};
constexpr std::pair<int, int> WINDOW_SIZES[] = {{940, 640}, {940, 640}, {1366, 768}, {1024, 768}, {600, 900},
                                                {471, 333}, {1, 1},     {2000, 60},  {1920, 1080}};
constexpr const char* COMMANDS[] = {"help",          "clear",     "displayTree",        "monitorInput",
                                    "saveLog",       "stageInfo", "tabletMoveDir left", "tabletMoveDir up",
                                    "tabletMoveDir", "\"no such"};
constexpr double STALLS_MS[] = {40, 250, 1100, 10'000, 3'600'000};

} // namespace

void Antics::playOne() {
    struct Antic {
        int weight;
        void (Antics::*play)();
    };
    static constexpr Antic ANTICS[] = {
        {60, &Antics::click},       {50, &Antics::walk},           {24, &Antics::makeHeadway},
        {14, &Antics::drag},        {10, &Antics::tapKey},         {10, &Antics::hover},
        {8, &Antics::tabAndEnter},  {8, &Antics::releaseKey},      {6, &Antics::holdKey},
        {6, &Antics::clickInBurst}, {4, &Antics::switchButton},    {4, &Antics::typeText},
        {2, &Antics::switchFocus},  {2, &Antics::stall},           {2, &Antics::leaveWindow},
        {1, &Antics::resize},       {1, &Antics::switchMinimised}, {3, &Antics::useConsole},
        {1, &Antics::turnWheel},
    };
    int total = 0;
    for (const Antic& antic : ANTICS) total += antic.weight;
    int roll = mDice.between(1, total);
    // The weights add up to 216. A roll of 75 loses 60 to click, which leaves 15, and then 50 to
    // walk, which takes it below zero, so walk is played. The roll is at most the total, so the
    // search cannot run off the end.
    const Antic& chosen =
        *std::ranges::find_if(ANTICS, [&](const Antic& antic) { return (roll -= antic.weight) <= 0; });
    (this->*chosen.play)();
    linger();
}

void Antics::calmDown() {
    mJournal.note("calm down");
    // The exchange empties the set before the first release, and the loop runs over the old
    // contents that it returns.
    for (const int key : std::exchange(mHeldKeys, {})) mHost.releaseKey(key);
    setButton(false);
    mHost.setMinimised(false);
    mHost.setFocused(true);
    mHost.resize(Stage::AUTHORED_WIDTH, Stage::AUTHORED_HEIGHT);
}

void Antics::pass(int frames) {
    // One pass in a hundred paints, and then only its first frames: of 20, 4 are run and painted
    // one by one and the other 16 run unpainted.
    int painted = mDice.oneIn(100) ? std::min(frames, 4) : 0;
    frames -= painted;
    for (; painted > 0; --painted) {
        mHost.runFrames(1);
        mHost.paint();
    }
    mHost.runFrames(frames);
}

void Antics::linger() {
    // Two throws decide the wait: a limit from this list, then a length from 0 up to that limit.
    // Short waits are therefore common, and one above 20 frames needs the single entry of 60.
    constexpr int LONGEST[] = {0, 1, 3, 3, 8, 8, 20, 20, 60};
    pass(mDice.between(0, mDice.pick(LONGEST)));
}

void Antics::walk() {
    const int key = mDice.pick(MOVING_KEYS);
    const int frames = mDice.between(0, 24);
    mJournal.note(fmt::format("hold key {} for {} frames", key, frames));
    mHost.pressKey(key);
    pass(frames);
    mHost.releaseKey(key);
    // An earlier holdKey may have left this key down. The release above ends that hold too, so the
    // key must leave the set.
    mHeldKeys.erase(key);
}

void Antics::tapKey() {
    const int key = mDice.oneIn(8) ? mDice.between(0, 255) : mDice.pick(OTHER_KEYS);
    // Braces evaluate from left to right, so these throws fall in the same order with every
    // compiler, which function arguments would not promise.
    const platform::Modifiers modifiers{mDice.oneIn(6), mDice.oneIn(6), mDice.oneIn(20)};
    mJournal.note(fmt::format("tap key {}{}{}{}", key, modifiers.shiftKey ? " with Shift" : "",
                              modifiers.ctrlKey ? " with Ctrl" : "", modifiers.altKey ? " with Alt" : ""));
    mHost.tapKey(key, modifiers);
    mHeldKeys.erase(key);
}

// For a key that is held already, this is its repeat.
void Antics::holdKey() {
    const int key = mDice.oneIn(4) ? mDice.pick(OTHER_KEYS) : mDice.pick(MOVING_KEYS);
    mJournal.note(fmt::format("press key {}", key));
    mHost.pressKey(key);
    mHeldKeys.insert(key);
}

void Antics::releaseKey() {
    if (mHeldKeys.empty()) return;
    // A copy, since pick returns a reference into the set and the erase below destroys that
    // element.
    const int key = mDice.pick(mHeldKeys);
    mJournal.note(fmt::format("release key {}", key));
    mHost.releaseKey(key);
    mHeldKeys.erase(key);
}

void Antics::tabAndEnter() {
    const int tabs = mDice.between(1, 6);
    const bool backwards = mDice.oneIn(3);
    for (int i = 0; i < tabs; ++i) mHost.tapKey(Keyboard::TAB, {.shiftKey = backwards});
    const platform::InteractiveObject* focus = mDriver.stage().focus();
    mJournal.note(fmt::format("Tab to \"{}\"", focus ? focus->name() : ""));
    // A focused exit is spared five times in six and then gets no Enter. With nothing in focus,
    // Enter is pressed all the same.
    if (focus && sparesExit(*focus)) return;
    do {
        if (mDice.oneIn(3)) linger();
        mJournal.note("Enter");
        mHost.tapKey(Keyboard::ENTER);
    } while (mDice.oneIn(3));
}

void Antics::typeText() {
    const std::string_view text = mDice.pick(TEXTS);
    mJournal.note(fmt::format("type \"{}\"", text));
    if (mDice.oneIn(2)) mHost.tapKey('A', {.ctrlKey = true});
    mHost.type(text);
}

void Antics::useConsole() {
    if (!zolt::Edition::current.developer) return;
    ConsolePlayer console(mDriver);
    const std::string_view command = mDice.pick(COMMANDS);
    mJournal.note(fmt::format("run {} in the console", command));
    // The toggle works both ways, so a console that an earlier call left open must not be toggled
    // before the command. One time in ten the last line leaves it open.
    if (!Sight(mDriver).showsConsole()) console.toggleConsole();
    console.run(command);
    if (!mDice.oneIn(10)) console.toggleConsole();
}

void Antics::resize() {
    const auto [width, height] = mDice.pick(WINDOW_SIZES);
    mJournal.note(fmt::format("resize to {} by {}", width, height));
    mHost.resize(width, height);
    if (mDice.oneIn(4)) mHost.paint();
}

void Antics::switchFocus() {
    const bool focused = !Runtime::current().isActive();
    mJournal.note(focused ? "gain the focus" : "lose the focus");
    mHost.setFocused(focused);
    if (focused) return;
    // The records are dropped without sending releases. From here on releaseKey and calmDown leave
    // those keys alone, and the next setButton(true) sends a new press.
    mHeldKeys.clear();
    mButtonIsDown = false;
}

// Other antics are played while minimised in 3 of 7 cases, as only 1, 2 and 3 of the throws from
// -3 to 3 enter the loop. One of them may be this method again, whose own restore then ends the
// minimising early.
void Antics::switchMinimised() {
    mJournal.note("minimise");
    mHost.setMinimised(true);
    if (mDice.oneIn(2)) stall();
    // Some window managers send input to a window that they call minimised.
    for (int more = mDice.between(-3, 3); more > 0; --more) playOne();
    linger();
    mJournal.note("restore");
    mHost.setMinimised(false);
}

void Antics::stall() {
    const double milliseconds = mDice.pick(STALLS_MS);
    mJournal.note(fmt::format("stall for {} ms", milliseconds));
    mHost.stall(milliseconds);
}

} // namespace tools
