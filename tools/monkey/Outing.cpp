/*
 * Plays one launch of the game from title to disposal, in rounds that each pick a starting point,
 * run wild for some spells and find the way back to the title. After each antic the faults are
 * collected and the state is inspected, so an error surfaces close to the deed that caused it.
 * Beside this, watch posts itself again and again to report a sign of life and keep the tally.
 */
#include "monkey/Outing.hpp"

#include <fmt/format.h>

#include "driver/EditorPlayer.hpp"
#include "driver/RoomPlayer.hpp"
#include "monkey/Inspection.hpp"
#include "platform/io/Files.hpp"
#include "zolt/Zirez.hpp"

namespace tools {

using platform::Error;
using platform::Runtime;

namespace {

constexpr double WATCH_INTERVAL_MS = 100;

std::uint64_t frame() {
    return Runtime::current().frameCount();
}

} // namespace

// The antics and the way out take the driver when they are made, so mDriver must be declared
// before them: members are made in order of declaration.
Outing::Outing(Monkey& monkey, GameDriver::Options options)
    : mMonkey(monkey),
      mDice(monkey.dice),
      mDriver(std::move(options)),
      mAntics(mDriver, mDice, monkey.journal),
      mWayOut(mDriver, monkey.journal) {}

std::uint64_t Outing::play(std::uint64_t frames) {
    mLastFrame = frames;
    try {
        mDriver.awaitTitle();
        mProps.emplace(mDriver, mDice);
        watch();
        while (!isOver()) playRound();
        failOnFaults();
    } catch (const Error&) {
        // The picture is taken while the game still stands. Errors thrown after this block, from
        // the closing, leave none.
        if (!mMonkey.options.picture.empty()) mDriver.saveScreenshot(mMonkey.options.picture);
        throw;
    }
    // Read before the driver is disposed of. It may exceed the frames asked for, since an antic or
    // a walkthrough is not cut short at the limit.
    const std::uint64_t played = frame();
    mMonkey.journal.note("close the game");
    mDriver.dispose();
    failOnFaults();
    return played;
}

bool Outing::isOver() const {
    return frame() >= mLastFrame;
}

void Outing::playRound() {
    goToStartingPoint();
    for (int spells = mDice.between(1, 4); spells > 0; --spells) {
        runWild(mDice.between(100, 900));
        // When time is up, the round stops as it is, with keys perhaps still held and no way back
        // to the title.
        if (isOver()) return;
        mAntics.calmDown();
        if (spells > 1) mWayOut.goOnPlaying();
    }
    mWayOut.goToTitle();
    if (zolt::GameplayScreen::instance()) throw Error("A gameplay screen lives on behind the title.");
}

void Outing::goToStartingPoint() {
    // Two rolls in ten stay at the title. The developer edition opens the editor in half of the
    // rest; otherwise 3 to 5 open a crowded room and 6 to 10 a level.
    const int roll = mDice.between(1, 10);
    if (roll <= 2) return mMonkey.journal.note("start at the title");
    if (zolt::Edition::current.developer && mDice.oneIn(2)) {
        openEditor();
        runWild(mDice.between(0, 2000));
    } else if (roll <= 5) {
        mMonkey.journal.note("open a crowded room");
        mDriver.openLevelText(mProps->crowdedRoom());
    } else {
        const auto& levels = mDriver.zirez().levelSequence;
        const std::string level = levels.getAt(mMonkey.takeLevelTurn() % levels.count());
        mMonkey.journal.note("open " + level);
        mDriver.openLevel(level);
        // Only a win in the last level leads to the outro.
        if (level == levels.last() || mDice.oneIn(2)) followWalkthrough(level);
    }
}

void Outing::openEditor() {
    mMonkey.journal.note("open the editor");
    mDriver.openLevelText(mProps->crowdedRoom());
    EditorPlayer editor(mDriver);
    editor.open();
    // One time in three the editor stays as it opened; otherwise a second crowded room is parsed
    // into it.
    if (mDice.oneIn(3)) return;
    Runtime::current().handle([&] { editor.screen().parseLevelString(mProps->crowdedRoom()); });
}

// Chance alone would not win a level, nor get far in one.
void Outing::followWalkthrough(const std::string& level) {
    auto actions =
        RoomPlayer::actionsOf(platform::readFile(mMonkey.options.walkthroughs / (level + ".walk")));
    // One time in three only the first actions are kept, at least one, so that the wild play
    // starts in the middle of a level.
    if (mDice.oneIn(3)) actions.resize(mDice.between(1, static_cast<int>(actions.size())));
    RoomPlayer player(mDriver, mDriver.awaitScreen<zolt::GameplayScreen>());
    player.skipGuide();
    for (const std::string& action : actions) {
        mMonkey.journal.note("follow the walkthrough: " + action);
        player.perform(action);
    }
}

void Outing::runWild(int frames) {
    for (const std::uint64_t end = frame() + frames; frame() < end && !isOver();) {
        // Comes before the antic, so that a file dialog opened by it finds its answer ready.
        mProps->answerNextDialog();
        mAntics.playOne();
        failOnFaults();
        inspect(mDriver);
    }
}

void Outing::watch() {
    mMonkey.options.onSignOfLife();
    mMonkey.tally.look(mDriver);
    // mDialogsCounted moves on even for dialogs seen while a gameplay screen is up, so those are
    // passed over for good and none is counted twice.
    for (const auto& dialogs = mDriver.host().fileDialogs(); mDialogsCounted < dialogs.size();
         ++mDialogsCounted) {
        if (!mDriver.findScreen<zolt::GameplayScreen>())
            mMonkey.tally.count(dialogs[mDialogsCounted].isSave ? "editor save-dialog"
                                                                : "editor open-dialog");
    }
    Runtime::current().postAfter(WATCH_INTERVAL_MS, this, &Outing::watch);
}

void Outing::failOnFaults() {
    auto faults = mDriver.takeFaults();
    // Refusals that Props recognises are expected and dropped; what remains is thrown as one
    // error, a fault to a line.
    std::erase_if(faults, Props::isRefusal);
    if (!faults.empty()) throw Error(fmt::format("{}", fmt::join(faults, "\n")));
}

} // namespace tools
