/*
 * Aims, clicks and drags with the pointer, and makes purposeful moves in the phase dialog, the
 * minigame and the editor. aim and aimAtSomething choose a spot and move there; presses go through
 * setButton, which remembers the button's state and tells the host only of changes. A gesture that
 * needs a fresh press therefore calls setButton(false) first, or a button still down from an
 * earlier antic would swallow it.
 */
#include <fmt/format.h>

#include "driver/MinigamePlayer.hpp"
#include "monkey/Antics.hpp"
#include "monkey/Sight.hpp"
#include "zolt/levelEditor/LevelEditorScreen.hpp"
#include "zolt/ui/controls/PhaseCtrl.hpp"

namespace tools {

using platform::InteractiveObject;
using platform::Point;

namespace {

/// The buttons that undo or hold up play. Taken as often as the others, they would keep it shallow.
const std::set<std::string_view> EXITS{"menuBtn_mc",      "gameplayRestart_btn",
                                       "lvlSelectBtn_mc", "helpBtn_mc",
                                       "load_btn",        "loadSeq_btn",
                                       "edit_btn",        "back_btn",
                                       "newLevel_mc",     "load_mc",
                                       "skipBtn_mc"};
const std::set<std::string_view> WAYS_ON{"playBtn_mc",      "continueBtn_mc", "tutHalvidContinueBtn_mc",
                                         "convertBtn_mc",   "confirmBtn_mc",  "flammable_mc",
                                         "confirmFloor_mc", "yesBtn_mc"};

/// Many of one kind, like the floor's tiles, together count as this many targets.
constexpr std::size_t MOST_OF_A_KIND = 4;

// Climbs until it meets an object without a name, which adds its symbol, or one without a parent:
// "btn" in "hud" in an unnamed "Room" gives "Room.hud.btn". An unnamed object is its symbol alone,
// so copies of one symbol share a path and count as one kind.
std::string pathOf(const platform::DisplayObject& object) {
    const std::string name(object.name().empty() ? Sight::symbolOf(object) : object.name());
    const bool isPart = !object.name().empty() && object.parent();
    return isPart ? pathOf(*object.parent()) + "." + name : name;
}

} // namespace

bool Antics::sparesExit(const platform::DisplayObject& target) {
    // The die is thrown only for a name in EXITS, and one time in six the exit may be used.
    return EXITS.contains(target.name()) && !mDice.oneIn(6);
}

bool Antics::aimAtSomething(std::string_view purpose, const std::set<std::string_view>& names) {
    const Sight sight(mDriver);
    std::map<std::string, std::vector<InteractiveObject*>> kinds;
    for (InteractiveObject* object : sight.objects())
        if (names.empty() ? Sight::answersPresses(*object) : names.contains(object->name()))
            kinds[pathOf(*object)].push_back(object);

    // Of 150 tiles with one path, 4 are drawn; a kind of 2 gets 2 draws, which may hit the same
    // object twice. The map is sorted by path rather than by address, so a seed meets the kinds in
    // the same order on each run.
    std::vector<InteractiveObject*> targets;
    for (const auto& [path, kind] : kinds)
        for (std::size_t i = 0; i < std::min(kind.size(), MOST_OF_A_KIND); ++i)
            targets.push_back(mDice.pick(kind));

    while (!targets.empty()) {
        InteractiveObject* target = mDice.pick(targets);
        // Removes every copy of the object, so a target that is spared or out of reach is not
        // tried again and the loop must end.
        std::erase(targets, target);
        if (sparesExit(*target)) continue;
        const platform::Rectangle box = target->getBounds(nullptr);
        // Stays between 10 and 90 per cent of each side, off the edges: a box at x 200 that is 50
        // wide gives 205 to 245.
        const Point point{box.x + box.width * mDice.between(10, 90) / 100,
                          box.y + box.height * mDice.between(10, 90) / 100};
        if (!mDriver.reaches(point, *target)) continue;
        mJournal.note(fmt::format("{} {} at {:.1f},{:.1f}", purpose, pathOf(*target), point.x, point.y));
        mHost.movePointer(point);
        return true;
    }
    return false;
}

void Antics::aim(std::string_view purpose) {
    // One time in eight, or when no target can be reached, the spot is blind and may lie up to 20
    // outside the stage.
    if (!mDice.oneIn(8) && aimAtSomething(purpose)) return;
    const platform::Stage& stage = mDriver.stage();
    const Point point{1.0 * mDice.between(-20, stage.stageWidth() + 20),
                      1.0 * mDice.between(-20, stage.stageHeight() + 20)};
    mJournal.note(fmt::format("{} {},{}", purpose, point.x, point.y));
    mHost.movePointer(point);
}

void Antics::setButton(bool down) {
    if (std::exchange(mButtonIsDown, down) == down) return;
    if (down)
        mHost.pressPointer();
    else
        mHost.releasePointer();
}

void Antics::hover() {
    aim("point at");
}

void Antics::click() {
    setButton(false);
    aim("click");
    if (mDice.oneIn(4)) pass(mDice.between(1, 10));
    setButton(true);
    if (mDice.oneIn(4)) pass(mDice.between(1, 30));
    setButton(false);
}

void Antics::clickInBurst() {
    click();
    // The pointer has not been moved since click(), so these presses land on the same spot, each 0
    // to 8 frames after the last release.
    for (int more = mDice.between(1, 4); more > 0; --more) {
        pass(mDice.between(0, 8));
        mJournal.note("click again");
        setButton(true);
        setButton(false);
    }
}

void Antics::drag() {
    setButton(false);
    aim("drag from");
    setButton(true);
    for (int legs = mDice.between(1, 3); legs > 0; --legs)
        dragBy({1.0 * mDice.between(-250, 250), 1.0 * mDice.between(-150, 150)});
    setButton(false);
}

void Antics::dragBy(Point distance) {
    const Point from = mDriver.stage().pointer();
    mJournal.note(fmt::format("drag by {},{}", distance.x, distance.y));
    // Each step is measured from the starting point, not from the step before: a distance of 100
    // in 4 steps goes to 25, 50, 75 and 100.
    for (int step = 1, steps = mDice.between(1, 6); step <= steps; ++step) {
        mHost.movePointer({from.x + distance.x * step / steps, from.y + distance.y * step / steps});
        pass(mDice.between(0, 2));
    }
}

void Antics::switchButton() {
    // Only a press is aimed. A release happens wherever the pointer is by then, so antics played
    // in between can turn the two into a drag.
    if (mButtonIsDown)
        mJournal.note("release the button");
    else
        aim("press");
    setButton(!mButtonIsDown);
}

void Antics::leaveWindow() {
    mJournal.note("leave the window");
    mHost.removePointer();
}

void Antics::turnWheel() {
    mJournal.note("turn the wheel");
    mHost.turnWheel(mDice.between(-3, 3));
}

// The parts do not exclude one another: one call may drag in the phase dialog, click a way on and
// then try the minigame and the editor, where each helper returns at once if its screen or control
// is not found.
void Antics::makeHeadway() {
    setButton(false);
    if (Sight(mDriver).find<zolt::PhaseCtrl>() && aimAtSomething("drag from", {"btn_mc", "pointer_mc"})) {
        setButton(true);
        dragBy({1.0 * mDice.between(-100, 400), 0});
        setButton(false);
        linger();
    }
    if (aimAtSomething("click", WAYS_ON)) {
        setButton(true);
        setButton(false);
    }
    playMinigame();
    drawInEditor();
}

void Antics::drawInEditor() {
    for (int strokes = mDice.between(1, 6); strokes > 0; --strokes) {
        // Asked again before each stroke, because linger may have let frames pass since the last
        // one.
        if (!mDriver.findScreen<zolt::LevelEditorScreen>() || !aimAtSomething("draw on", {"baseLayer_mc"}))
            return;
        setButton(true);
        if (mDice.oneIn(2)) dragBy({1.0 * mDice.between(-250, 250), 1.0 * mDice.between(-150, 150)});
        setButton(false);
        linger();
    }
}

void Antics::playMinigame() {
    for (int moves = mDice.between(1, 12); moves > 0; --moves) {
        // Looked up again for each move, as the pass at the end of the last one has run the game
        // on.
        const auto* game = Sight(mDriver).find<zolt::FlamMinigameCtrl>();
        if (!game || game->currentLabel() == "toOn") return;
        MinigamePlayer player(mDriver);
        const auto hydrogen = player.freeAtoms(zolt::SingleAtom::HYDROGEN);
        const bool canPair = hydrogen.size() >= 2;
        if (!canPair && !player.firstWater()) return;

        mJournal.note(canPair ? "pair two hydrogen atoms" : "hold a water molecule");
        // Lets go of what the last move held. The press below has no release of its own, so the
        // button stays down through the pass, and after the final move until another antic or
        // calmDown lets it up.
        setButton(false);
        if (canPair)
            player.pointAt(*hydrogen[0]);
        else
            player.pointAt(*player.firstWater());
        setButton(true);
        if (canPair) player.pointAt(*hydrogen[1]);
        // A pair needs the pointer moved from one atom to the other and a frame to pass; a water
        // molecule is held for 20 to 50 frames instead.
        pass(canPair ? 1 : mDice.between(20, 50));
    }
}

} // namespace tools
