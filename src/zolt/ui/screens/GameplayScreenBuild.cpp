/*
 * Builds a playable room out of a level string and takes the previous one apart. parseLevelString
 * drives it: it resets the screen, reads the entries into mReading, turns down a level without a
 * usable avatar, and then builds in stages. Walls and floor tiles come first, then the grid
 * tables, then everything that stands on tiles, then the links between tiles and between burners
 * and switches, and last the controllers. Each stage uses what earlier ones put into the shared
 * lists, so the order is part of the design.
 */
#include <fmt/format.h>

#include "brax/diagnostics/Logger.hpp"
#include "brax/display/DisplayUtils.hpp"
#include "platform/core/Parking.hpp"
#include "zolt/controllers/flammability/Gas.hpp"
#include "zolt/controllers/playerMovement/KeyboardMovement.hpp"
#include "zolt/controllers/playerMovement/MouseMovement.hpp"
#include "zolt/controllers/stateChange/LiquidChange.hpp"
#include "zolt/levelEditor/controls/WallArtCtrl.hpp"
#include "zolt/levelEditor/model/ComponentExports.hpp"
#include "zolt/levelEditor/model/ComponentTypes.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/model/Puddle.hpp"
#include "zolt/ui/controls/AvatarCtrl.hpp"
#include "zolt/ui/controls/BurnerCtrl.hpp"
#include "zolt/ui/controls/BurnieBlockCtrl.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/CubeDispenserCtrl.hpp"
#include "zolt/ui/controls/FlameSwitchCtrl.hpp"
#include "zolt/ui/controls/HelpSystem.hpp"
#include "zolt/ui/controls/HudCtrl.hpp"
#include "zolt/ui/controls/LiquidHolderCtrl.hpp"
#include "zolt/ui/controls/PhaseCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"
#include "zolt/ui/minigames/flammability/FlamMinigameCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/utils/RoomArt.hpp"

namespace zolt {

using platform::retire;

namespace {

using Dir = DirectionUtils;

/// Empties the list; its members live until the running event is over.
template <class T>
void retireAll(brax::List<Ref<T>>& list) {
    // Members are parked rather than simply dropped, because the event that led to the reset may
    // have come from one of them and its code may still be running.
    for (auto& member : list) retire(member);
    list.clear();
}

platform::Point positionOf(const LevelEntry& entry) {
    return {static_cast<double>(entry.x()), static_cast<double>(entry.y())};
}

/// An outer wall closes a side of its own cell; an inner wall closes the facing side of the next cell too.
std::vector<WallBlockageObj> blockagesOf(const LevelEntry& wall) {
    // An inner wall on the left of cell (3, 2) gives (3, 2, LEFT) and (2, 2, RIGHT); one on its
    // upper side gives (3, 2, UP) and (3, 1, DOWN). That way a move is stopped from either cell.
    // An inner wall with another side gives an empty list.
    const WallBlockageObj own{wall.gridX(), wall.gridY(), wall.side()};
    if (wall.type() == ComponentTypes::OUTER_WALL) return {own};
    if (own.dir == Dir::LEFT) return {own, {own.gridX - 1, own.gridY, Dir::RIGHT}};
    if (own.dir == Dir::UP) return {own, {own.gridX, own.gridY - 1, Dir::DOWN}};
    return {};
}

} // namespace

// An avatar entry counts only if some floor tile entry has the same grid cell, in whatever order
// the two appear. It works on entries alone and changes nothing, so fileLoadComplete can test a
// file while the current room still stands.
bool GameplayScreen::hasAvatar(const Entries& entries) {
    return std::ranges::any_of(entries, [&](const LevelEntry& start) {
        if (start.type() != ComponentTypes::AVATAR) return false;
        return std::ranges::any_of(entries, [&](const LevelEntry& floor) {
            return floor.type() == ComponentTypes::FLOOR_TILE && floor.gridX() == start.gridX() &&
                   floor.gridY() == start.gridY();
        });
    });
}

// For entries that turn out to be unusable during the build. By then parseLevelString has already
// logged the list of unreadable entries, so this logs the new one itself.
void GameplayScreen::warnOfSkipped(const LevelEntry& entry, std::string_view reason) {
    mReading.unreadable.emplace_back(entry.text(), reason);
    brax::Logger::warn(fmt::format("Skipped the entry \"{}\": {}.", entry.text(), reason), LOG_TAG);
}

// The string is taken by value, so a caller may even pass currLevelString itself and still have it
// intact after the reset.
void GameplayScreen::parseLevelString(std::string levelString, Floor floor) {
    doResetCode();
    if (hudLayer().currentFrameLabel() != "on") hudLayer().playFrom("toOn");
    currLevelString = std::move(levelString);
    mReading = LevelEntry::readAll(currLevelString);
    for (const auto& [text, reason] : mReading.unreadable)
        brax::Logger::warn(fmt::format("Skipped the entry \"{}\": {}.", text, reason), LOG_TAG);
    for (const std::string& text : mReading.withoutFloor)
        brax::Logger::warn(fmt::format("Skipped the entry \"{}\": its cell has no floor.", text), LOG_TAG);
    if (mReading.repeated > 0)
        brax::Logger::warn(
            fmt::format("Skipped entries whose places earlier ones hold: {}.", mReading.repeated), LOG_TAG);
    // A reference into mReading, so mReading must not be read anew during the build. warnOfSkipped
    // may still add to it, as it touches another list.
    const Entries& entries = mReading.entries;
    // The old room is already gone here, so a refused level leaves the screen without a new one.
    // Callers that want to keep the current room must check hasAvatar beforehand.
    if (!hasAvatar(entries)) return brax::Logger::warn("Refused a level without an avatar.", LOG_TAG);

    parseWalls(entries);
    parseFloorTiles(entries);
    chooseFloorLooks(floor);
    GridUtils::initTiles(mTileCtrls);
    GridUtils::initPuddles(mPuddles);
    parseEverythingElse(entries);
    // Runs only after all tiles are in the list and registered by initTiles, since a tile looked
    // at earlier could miss neighbours that were still to come.
    for (const auto& tile : *mTileCtrls) tile->findAllSurrounding();
    GridUtils::findAllOpenings();

    // A burner that no switch controls lights now, and its fire must find the avatar.
    avatar->currTile->hasAvatar = true;
    pairBurners();
    for (const auto& dispenser : dispensers) dispenser->followAvatar(*avatar->currTile);
    initOtherStuff();
    forecastArt();
}

// Controllers and overlays are shut down while the objects they refer to still exist; only then
// are the layers emptied and the references given up. The null checks matter on the first build,
// when none of these objects has been made.
void GameplayScreen::doResetCode() {
    avatarOuchTimer->reset();
    mHurt.clear();
    closeOverlays();
    if (keyboardMovement) keyboardMovement->destroy();
    if (mouseMovement) mouseMovement->destroy();
    if (mHelpSystem) mHelpSystem->destroy();
    // Retired cubes outlive this call for a moment, so they let go of their tiles before the tiles
    // are given up too.
    for (const auto& cube : mCubes) cube->parentTile = nullptr;
    emptyLayers();
    discardBuild();
    // The mode is static and would otherwise carry over into the next room; the HUD is then set to
    // match.
    GameData::COUPLE_MODE_ON = false;
    hudLayer().playDecoupled();
}

// Panels are dismissed before their references are retired. Dismissing the phase panel can lead to
// phaseCtrlRemoved, which retires it as well, so the reference may already be empty when retire
// gets it.
void GameplayScreen::closeOverlays() {
    if (mPhaseCtrl) mPhaseCtrl->dismiss();
    if (mFlamGame) mFlamGame->dismiss();
    retire(mPhaseCtrl);
    retire(mFlamGame);
    if (cubeSelectPopup) cubeSelectPopup->removeFromParent();
    hudLayer().dismissQuestion();
    mFader->removeFromParent();
    intro->removeFromParent();
    brax::DisplayUtils::removeAllChildren(intro->clip("mount_mc"));
    GameData::uncoverAll();
    GameData::CONFIGURE_MODE = false;
}

void GameplayScreen::discardBuild() {
    retire(keyboardMovement);
    retire(mouseMovement);
    retire(liquidChange);
    retire(mHelpSystem);
    retire(avatar);
    retire(selectedCube);
    // A plain pointer that owns nothing; it is cleared before the dispensers it may point to are
    // retired.
    dispenserSelected = nullptr;

    retireAll(mCubes);
    retireAll(mBurnieBlocks);
    retireAll(mFlammableGases);
    retireAll(mReleasedGases);
    retireAll(mPortals);
    retireAll(mBurners);
    retireAll(mFlameSwitches);
    retireAll(dispensers);
    retireAll(liquidHolders);
    retireAll(*mPuddles);
    // Needs the list while it is still full, hence before the tiles are retired.
    GridUtils::forgetTiles(*mTileCtrls);
    retireAll(*mTileCtrls);
    CURR_LEVEL.allWalls.clear();
}

void GameplayScreen::parseWalls(const Entries& entries) {
    for (const LevelEntry& entry : entries) {
        if (!entry.isWall()) continue;
        // Art that is not registered, or that is not a WallArtCtrl, ends up as null and the entry
        // is skipped.
        const auto art =
            RoomArt::hasShared(entry.art()) ? as<WallArtCtrl>(RoomArt::shared<Object>(entry.art())) : nullptr;
        if (!art) {
            warnOfSkipped(entry, "there is no such wall");
            continue;
        }
        art->setPosition(positionOf(entry));
        wallLayer().addChild(art);
        // Reached only when the art was found, so a skipped wall does not block a way the player
        // sees as open.
        CURR_LEVEL.allWalls.append(blockagesOf(entry));
    }
}

// Tiles enter the list in the order of their entries. chooseFloorLooks relies on that order to
// give a tile the same look again.
void GameplayScreen::parseFloorTiles(const Entries& entries) {
    for (const LevelEntry& entry : entries) {
        if (entry.type() != ComponentTypes::FLOOR_TILE) continue;
        const auto tile = RoomArt::shared<TileCtrl>(ComponentExports::FLOOR_TILE);
        tile->data.gridX = entry.gridX();
        tile->data.gridY = entry.gridY();
        tile->setPosition(positionOf(entry));
        tile->gridText().setText(fmt::format("{}, {}", entry.gridX(), entry.gridY()));
        floorLayer().addChild(tile);
        mTileCtrls->add(tile);
    }
}

void GameplayScreen::chooseFloorLooks(Floor floor) {
    // For a floor that is not new the frames stay, so the same level keeps its looks. Missing ones
    // are drawn: with 40 frames kept and 42 tiles, two are added; with 30 tiles, the last ten
    // frames go unused.
    if (floor == Floor::NEW) currArtFrames.clear();
    while (currArtFrames.count() < mTileCtrls->count()) currArtFrames.add(TileCtrl::getRandomArtFrame());
    for (std::size_t i = 0; i < mTileCtrls->count(); ++i)
        mTileCtrls->getAt(i)->stopAt(currArtFrames.getAt(i));
}

void GameplayScreen::pairBurners() {
    for (const auto& burner : mBurners) {
        const auto sameColor = [&](const Ref<FlameSwitchCtrl>& plate) {
            return plate->colorIDX == burner->colorIDX;
        };
        // Both links are plain pointers into lists that discardBuild retires together, so neither
        // side keeps the other alive.
        burner->partnerSwitch = mFlameSwitches.single(sameColor).get();
        if (burner->partnerSwitch)
            burner->partnerSwitch->partnerBurner = burner.get();
        else
            burner->turnOn();
    }
}

void GameplayScreen::initOtherStuff() {
    // The two controllers need each other. The mouse takes the keyboard in its constructor, so the
    // keyboard is made first and learns of the mouse through init.
    keyboardMovement = make<KeyboardMovement>(avatar, mCubes);
    mouseMovement = make<MouseMovement>(mTileCtrls, avatar, mCubes, *keyboardMovement);
    keyboardMovement->init(*mouseMovement);
    for (auto* movement :
         std::initializer_list<PlayerMovement*>{keyboardMovement.get(), mouseMovement.get()}) {
        movement->onAvatarHurt.addDelegate(this, &GameplayScreen::resetBecauseHurt);
        movement->onWin.addDelegate(this, &GameplayScreen::onSuccess);
    }
    // doResetCode emptied mHurt, so an entry here stems from this build, for instance from a
    // burner that pairBurners lit. The pause has to wait until now because the controllers it
    // concerns did not exist before.
    if (mMenuIsOpen || !mHurt.empty()) pauseMovement();

    liquidChange = make<LiquidChange>(liquidLayer(), mPuddles);
    liquidChange->onAvatarHurt.addDelegate(this, &GameplayScreen::resetBecauseHurt);

    // The help system gets functions instead of values, so it sees the menu's state at the time it
    // asks and not the state during the build.
    mHelpSystem = make<HelpSystem>(
        infoLayer(), [this] { return isEarlyLevels(); }, [this] { return mMenuIsOpen; });
    mHelpSystem->initObjects(*avatar, mPortals, mCubes, hudLayer().couplerBtn(), *mPuddles, dispensers,
                             mBurners, mFlameSwitches, mBurnieBlocks);
}

} // namespace zolt
