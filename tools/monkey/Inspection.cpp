/*
 * Compares the game's flags with what is really open and where things really stand, and throws at
 * the first mismatch. inspect checks the screens first, then the overlays, then the board if the
 * room has an avatar. It only reads state, so it can run after each antic without changing the
 * course of play.
 */
#include "monkey/Inspection.hpp"

#include <set>
#include <typeindex>

#include "brax/ui/screen/ScreenManager.hpp"
#include "monkey/Sight.hpp"
#include "zolt/Edition.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/controllers/playerMovement/KeyboardMovement.hpp"
#include "zolt/controllers/playerMovement/MouseMovement.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/ui/controls/AvatarCtrl.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/HudCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"

namespace tools {

using zolt::GameData;
using zolt::GameplayScreen;

namespace {

void require(bool isTrue, const char* breach) {
    if (!isTrue) throw platform::Error(breach);
}

bool holds(const platform::Sprite& layer, std::string_view symbol) {
    return std::ranges::any_of(layer.children(),
                               [&](const auto& child) { return Sight::symbolOf(*child) == symbol; });
}

// Panels that may show with or without somethingOverScreen being set; inspectOverlays demands the
// flag only for the two dialogs.
bool showsPanel(const GameplayScreen& room) {
    return room.intro->parent() || holds(room.content(), "CrossfadeOverlay") ||
           room.hudLayer().asksAboutTutorial();
}

void inspectScreens(const GameDriver& driver) {
    std::set<std::type_index> kinds;
    for (const auto& member : driver.zirez().screenManager().screens().iterator()) {
        const brax::Screen& screen = *member.as<brax::Screen>();
        // A screen on its way out is skipped before the insert, so its successor may be of the
        // same type. If all the screens are exiting, the set stays empty and the check below
        // fails.
        require(screen.isExiting() || kinds.insert(typeid(screen)).second, "A screen is open twice.");
    }
    require(!kinds.empty(), "No screen is open.");
}

void inspectOverlays(const GameplayScreen* room) {
    const bool hasPhaseDialog = room && room->phaseCtrl();
    const bool hasDialog = hasPhaseDialog || (room && room->flamGame());
    const bool hasOverlay = hasDialog || (room && showsPanel(*room));
    // Without a room both sides must be false, so a CONFIGURE_MODE that outlives its room is
    // caught here.
    require(GameData::CONFIGURE_MODE == hasPhaseDialog, "CONFIGURE_MODE does not match the phase dialog.");
    require(hasOverlay || !GameData::somethingOverScreen(), "somethingOverScreen is set without an overlay.");
    require(!hasDialog || GameData::somethingOverScreen(), "Keys reach the room behind a dialog.");
    // hasPhaseDialog implies a room, so the pointer is read only when it is not null.
    require(!hasPhaseDialog || !room->flamGame(), "Two dialogs are open.");
}

void inspectBoard(GameplayScreen& room) {
    const zolt::AvatarCtrl& avatar = *room.avatar;
    require(!room.keyboardMovement->walkTween || !room.mouseMovement->walkTween,
            "The avatar takes two walks at once.");
    require(GameData::COUPLE_MODE_ON == room.hudLayer().couplerBtn().isOn(),
            "The coupler's button does not show its state.");
    // Checked in both directions: the avatar's tile must carry the mark, and a tile that it has
    // left must have lost it.
    for (const auto& tile : room.allTileCtrls())
        require(tile->hasAvatar == (tile.get() == avatar.currTile), "A tile is wrong about the avatar.");
    // The rest holds only between moves; a walk or a fire in progress would break it.
    if (!room.isAtRest()) return;

    require(avatar.position() == avatar.currTile->position(), "The avatar rests beside its tile.");
    // The editor lets the start share its cell with a cube or a crate.
    const bool isInside = avatar.currTile->hasCube || avatar.currTile->hasBurnie;
    require(!isInside || zolt::Edition::current.developer, "The avatar rests inside something.");
    for (const auto& tile : room.allTileCtrls()) {
        // Counts the cubes whose parentTile is this tile. Two cubes on one tile fail whatever
        // hasCube says, and so does a mark without a cube.
        const auto cubes =
            std::ranges::count(room.cubes().iterator(), tile.get(), &zolt::CubeCtrl::parentTile);
        require(cubes == (tile->hasCube ? 1 : 0), "A tile is wrong about its cube.");
        require(!tile->isOnFire, "A fire has stayed on a tile.");
    }
}

} // namespace

void inspect(const GameDriver& driver) {
    inspectScreens(driver);
    GameplayScreen* room = GameplayScreen::instance();
    // A room whose intro is not set yet is treated as no room.
    if (room && !room->intro) room = nullptr;
    inspectOverlays(room);
    if (room && room->avatar) inspectBoard(*room);
}

} // namespace tools
