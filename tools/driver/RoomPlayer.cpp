/*
 * Plays a room from written actions: a walkthrough is cut into lines, and each line becomes a key
 * tap or a series of clicks on a cube, a dispenser and the dialogs they open. Performing an action
 * hooks the win signals, acts, and then waits for the room to rest, so that the board can be read
 * afterwards as a win, a hurt or a layout.
 */
#include "driver/RoomPlayer.hpp"

#include <fmt/format.h>

#include <map>
#include <sstream>

#include "brax/io/KeyCodes.hpp"
#include "driver/Board.hpp"
#include "driver/MinigamePlayer.hpp"
#include "driver/PhaseDialogPlayer.hpp"
#include "platform/data/Strings.hpp"
#include "zolt/controllers/playerMovement/KeyboardMovement.hpp"
#include "zolt/controllers/playerMovement/MouseMovement.hpp"
#include "zolt/levelEditor/model/ComponentTypes.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/CubeDispenserCtrl.hpp"
#include "zolt/ui/controls/CubeOverlay.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"

namespace tools {

using brax::KeyCodes;
using platform::Error;
using zolt::ComponentTypes;

namespace {

// The side of a tile in its own coordinates, so that its centre is at 35, 35.
constexpr double CELL_SIZE = 70;

// Words that are a whole action by themselves; they are looked up before anything is parsed.
const std::map<std::string, int> KEYS{{"left", KeyCodes::LEFT},
                                      {"right", KeyCodes::RIGHT},
                                      {"up", KeyCodes::UP},
                                      {"down", KeyCodes::DOWN},
                                      {"coupler", KeyCodes::SPACE}};
const std::map<std::string, int> PH_VALUES{{"acid", zolt::PHUtils::STRONGEST_ACID},
                                           {"neutral", zolt::PHUtils::NEUTRAL},
                                           {"base", zolt::PHUtils::STRONGEST_BASE}};

} // namespace

std::vector<std::string> RoomPlayer::actionsOf(std::string_view walkthrough) {
    std::vector<std::string> actions;
    for (const std::string& line : platform::split(walkthrough, "\n")) {
        const std::string_view action = platform::trimmed(line);
        // Blank lines and lines that start with # are dropped after trimming, so " left ", "#
        // turn" and "gas 3 4" give two actions.
        if (!action.empty() && !action.starts_with('#')) actions.emplace_back(action);
    }
    return actions;
}

void RoomPlayer::perform(const std::string& action) {
    watchForWin();
    act(action);
    awaitRest();
}

void RoomPlayer::watchForWin() {
    // Comes first because an empty room offers nothing to play.
    if (!mScreen->avatar) throw Error("The room is empty.");
    // Cleared for each action, so that an earlier win is not reported again.
    mHasWon = false;
    for (auto* onWin : {&mScreen->keyboardMovement->onWin, &mScreen->mouseMovement->onWin}) {
        // Removing first keeps one delegate per signal, however many actions are performed.
        onWin->removeDelegate(this);
        onWin->addDelegate(this, [this] { mHasWon = true; });
    }
}

void RoomPlayer::act(const std::string& action) {
    if (KEYS.contains(action)) return mDriver.host().tapKey(KEYS.at(action));

    std::istringstream words(action);
    std::string verb;
    std::string choice;
    int x = 0;
    int y = 0;
    // "melt 3 4 acid" gives the verb, the cell 3,4 and the choice "acid". If a number is missing
    // the stream fails, the choice stays empty and the action is refused below.
    const bool hasCell = static_cast<bool>(words >> verb >> x >> y);
    // Takes the whole rest of the line, so surplus words are refused as well: "gas 3 4 now" has a
    // choice where none may be.
    std::getline(words >> std::ws, choice);

    if (hasCell && verb == "gas" && choice.empty()) {
        clickCube(x, y);
        PhaseDialogPlayer(mDriver).evaporate();
    } else if (hasCell && verb == "melt" && PH_VALUES.contains(choice)) {
        clickCube(x, y);
        PhaseDialogPlayer(mDriver).melt(PH_VALUES.at(choice));
    } else if (hasCell && verb == "dispense" &&
               (choice == ComponentTypes::CUBE_REG || choice == ComponentTypes::CUBE_FLAM)) {
        dispense(x, y, choice);
    } else {
        throw Error(fmt::format("\"{}\" is no action.", action));
    }
}

void RoomPlayer::dispense(int x, int y, std::string_view kind) {
    // A dispenser that is idle or has a cube on it, or a click that opens no popup, ends the
    // action quietly and not with an error.
    if (!clickDispenser(x, y)) return;
    chooseCube(kind);
    // The minigame is played only if the choice has opened it; the action goes on once it has
    // closed.
    if (mScreen->flamGame()) MinigamePlayer(mDriver).win();
}

void RoomPlayer::awaitRest() {
    // The end of the room is asked about first, so that it ends the wait even if the room is not
    // at rest.
    mDriver.waitUntil("the room to come to rest", [this] { return isOver() || mScreen->isAtRest(); });
}

std::string RoomPlayer::board() const {
    // A win outranks a hurt, and the layout is described only when there is neither.
    if (mHasWon) return "won";
    return mScreen->hurt().empty() ? describeBoard(*mScreen) : "hurt " + mScreen->hurt();
}

void RoomPlayer::clickCube(int x, int y) {
    const zolt::CubeCtrl* cube = mScreen->getCubeByGridIDX(x, y);
    // A cube without an overlay has no button to click, so it is refused just like an empty cell.
    if (!cube || !cube->cubeOverlayRef) throw Error(fmt::format("No cube at {},{} can change phase.", x, y));
    mDriver.click(cube->cubeOverlayRef->button());
}

bool RoomPlayer::clickDispenser(int x, int y) {
    const zolt::CubeDispenserCtrl* dispenser = tile(x, y).dispenserRef;
    if (!dispenser) throw Error(fmt::format("There is no dispenser at {},{}.", x, y));
    // A click there would reach the cube on it, or the floor.
    if (!dispenser->activated || tile(x, y).hasCube) return false;
    mDriver.click(dispenser->overlay().interactButton());
    // The popup object alone does not mean that it is open; it must also have a parent in the
    // display tree.
    return mScreen->cubeSelectPopup && mScreen->cubeSelectPopup->parent();
}

void RoomPlayer::chooseCube(std::string_view kind) {
    const auto path = kind == ComponentTypes::CUBE_FLAM ? "content_mc.flammable_mc" : "content_mc.normal_mc";
    mDriver.click(mScreen->cubeSelectPopup->clip(path));
}

void RoomPlayer::skipGuide() {
    const auto& mount = mScreen->intro->clip("mount_mc");
    // An intro without a parent is not on display, and waiting for its guide would be in vain.
    if (!mScreen->intro->parent()) return;
    // The mount can still be empty at first, and the click below needs its first child.
    mDriver.waitUntil("the guide to show", [&] { return mount.numChildren() > 0; });
    mDriver.click(dynamic_cast<platform::MovieClip&>(*mount.getChildAt(0)).clip("tutHalvidSkipBtn_mc"));
    mDriver.waitUntil("the guide to leave", [this] { return !mScreen->intro->parent(); });
}

zolt::TileCtrl& RoomPlayer::tile(int x, int y) const {
    if (zolt::TileCtrl* found = zolt::GridUtils::getTileByGridIdx(x, y)) return *found;
    throw Error(fmt::format("There is no floor at {},{}.", x, y));
}

platform::Point RoomPlayer::centreOf(int x, int y) const {
    // Throws for a cell without floor, because the tile lookup does.
    return tile(x, y).localToGlobal({CELL_SIZE / 2, CELL_SIZE / 2});
}

} // namespace tools
