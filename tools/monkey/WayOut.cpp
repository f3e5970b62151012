/*
 * Leads the game out of whatever state it is in, by clicking one button at a time and letting some
 * frames run, until a goal is met. `goOnPlaying` wants a screen with nothing over it and then
 * tries the controls with a step; `goToTitle` wants the launch screen, uncovered. Both go through
 * `clickUntil`, which looks at the stage afresh for each click, since every click can change it.
 */
#include "monkey/WayOut.hpp"

#include <fmt/format.h>

#include <ranges>

#include "brax/io/KeyCodes.hpp"
#include "driver/ConsolePlayer.hpp"
#include "monkey/Sight.hpp"
#include "zolt/controllers/playerMovement/KeyboardMovement.hpp"
#include "zolt/controllers/playerMovement/MouseMovement.hpp"
#include "zolt/ui/controls/AvatarCtrl.hpp"
#include "zolt/ui/controls/ConfirmationCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/ui/screens/LaunchScreen.hpp"
#include "zolt/utils/WallUtils.hpp"

namespace tools {

using brax::KeyCodes;
using platform::Error;

namespace {

// With 30 frames after each click, a goal has at most 1800 frames to come about.
constexpr int MOST_CLICKS = 60;
constexpr int FRAMES_BETWEEN_CLICKS = 30;

/// The buttons that close a panel, a cutscene or the editor.
const std::vector<std::string_view> CLOSERS{"tutHalvidSkipBtn_mc", "skipBtn_mc",   "okBtn_mc",
                                            "yesBtn_mc",           "noBtn_mc",     "back_btn",
                                            "backBtn_mc",          "cancelBtn_mc", "confirmBtn_mc"};

// This is also the order in which `takeStep` tries the directions.
constexpr std::pair<std::string_view, int> KEYS[] = {
    {"left", KeyCodes::LEFT}, {"right", KeyCodes::RIGHT}, {"up", KeyCodes::UP}, {"down", KeyCodes::DOWN}};

// `clickFirstOf` goes by the order of the names, so an open panel is closed before one of the
// added buttons is tried.
std::vector<std::string_view> closersAnd(std::initializer_list<std::string_view> more) {
    auto names = CLOSERS;
    names.insert(names.end(), more);
    return names;
}

} // namespace

void WayOut::goOnPlaying() {
    // A dispenser's popup has no button that closes it.
    clickUntil("what is open to close", closersAnd({"resumeBtn_mc", "normal_mc"}),
               [this] { return isUncovered(); });
    if (auto* room = mDriver.findScreen<zolt::GameplayScreen>()) takeStep(*room);
}

void WayOut::goToTitle() {
    clickUntil("the title", closersAnd({"lvlSelectBtn_mc", "menuBtn_mc"}),
               [this] { return mDriver.findScreen<zolt::LaunchScreen>() && isUncovered(); });
}

void WayOut::clickUntil(const std::string& what, const Names& buttons, const std::function<bool()>& goal) {
    // The toggle would open a closed console, hence the look first.
    if (Sight(mDriver).showsConsole()) ConsolePlayer(mDriver).toggleConsole();
    // The goal is tested before the first click, so nothing is clicked if it is already met, and
    // once more after the last.
    for (int clicks = 0; !goal(); ++clicks) {
        if (clicks == MOST_CLICKS) throw Error("A calm player waits in vain for " + what + ".");
        clickFirstOf(buttons);
        // The frames run even if no button was in reach, so that a transition can end and bring
        // one up.
        mDriver.host().runFrames(FRAMES_BETWEEN_CLICKS);
    }
}

void WayOut::clickFirstOf(const Names& buttons) {
    const Sight sight(mDriver);
    for (const std::string_view name : buttons) {
        for (const platform::InteractiveObject* object : sight.objects() | std::views::reverse) {
            // A button without a reachable point is passed over, and a further one of the same
            // name or the next name gets its chance.
            const auto point = object->name() == name ? mDriver.reachablePoint(*object) : std::nullopt;
            if (!point) continue;
            mJournal.note(fmt::format("calmly click {}", name));
            return mDriver.host().click(*point);
        }
    }
}

bool WayOut::isUncovered() const {
    const auto* screen = mDriver.findScreen<brax::Screen>();
    // A screen that is still on its way in or out counts as covered.
    if (screen->screenState() != brax::ScreenState::ACTIVE || Sight(mDriver).find<zolt::ConfirmationCtrl>())
        return false;
    const auto* room = mDriver.findScreen<zolt::GameplayScreen>();
    return !room || (room->isAtRest() && !room->intro->parent() && room->menuLayer().currentLabel() == "off");
}

// By key and by pointer in turn, since each has its own controller that could be left paused.
void WayOut::takeStep(zolt::GameplayScreen& room) {
    if (!room.avatar) throw Error("The room has no avatar.");
    // The console's "tabletMoveDir" leaves its direction held, and the pointer idle, until the next key.
    if (zolt::Edition::current.developer) mDriver.host().tapKey(brax::KeyCodes::SHIFT);
    // The turn changes before a way is sought, so the first step is by key, and a call that finds
    // no way uses up its turn too.
    mStepsByKey = !mStepsByKey;
    const zolt::TileCtrl& here = *room.avatar->currTile;
    for (const auto& [direction, key] : KEYS) {
        const zolt::TileCtrl* next = here.getNeighborByDirection(direction);
        if (!next || next->hasCube || zolt::WallUtils::isBlockedByWall(direction, here)) continue;
        const auto point = mDriver.reachablePoint(*next);
        // A key needs no point on the tile, but the pointer has to leave out a direction whose
        // tile it cannot reach.
        if (!mStepsByKey && !point) continue;

        mJournal.note(fmt::format("calmly step {} by {}", direction, mStepsByKey ? "key" : "pointer"));
        if (mStepsByKey)
            mDriver.host().tapKey(key);
        else
            mDriver.host().click(*point);
        // A walk under either controller shows that the input was taken.
        if (!room.keyboardMovement->walkTween && !room.mouseMovement->walkTween)
            throw Error("The avatar does not move.");
        // One step is enough. If all four directions are barred, the loop ends with neither a step
        // nor an error.
        return;
    }
}

} // namespace tools
