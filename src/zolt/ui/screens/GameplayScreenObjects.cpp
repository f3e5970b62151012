/*
 * Fills a room with the things its level entries name. parseEverythingElse finds the tile of each
 * entry, and placeObject picks the method for its type, which puts the art on a layer and links it
 * with the tile. Burners, switches and dispensers are owned through the screen's lists while the
 * tile keeps a plain pointer, so list and tile have to change together. The floor must be
 * registered with GridUtils beforehand, because tiles are looked up there.
 */
#include "zolt/levelEditor/model/ComponentExports.hpp"
#include "zolt/levelEditor/model/ComponentTypes.hpp"
#include "zolt/model/Puddle.hpp"
#include "zolt/ui/controls/AvatarCtrl.hpp"
#include "zolt/ui/controls/BurnerCtrl.hpp"
#include "zolt/ui/controls/BurnieBlockCtrl.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/CubeDispenserCtrl.hpp"
#include "zolt/ui/controls/FlameSwitchCtrl.hpp"
#include "zolt/ui/controls/LiquidHolderCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/utils/RoomArt.hpp"

namespace zolt {

namespace {

/// New art on the tile. The pointer passes through it.
template <class T>
Ref<T> place(const std::string& symbol, const TileCtrl& tile, platform::Sprite& layer) {
    auto art = RoomArt::shared<T>(symbol);
    art->setPosition(tile.position());
    art->setMouseInput(false);
    layer.addChild(art);
    return art;
}

} // namespace

void GameplayScreen::parseEverythingElse(const Entries& entries) {
    for (const LevelEntry& entry : entries) {
        // Walls and floor tiles are not objects and are passed over without a warning. An entry
        // outside the grid gets a null tile and is reported just like one over a missing floor.
        if (entry.isWall() || entry.type() == ComponentTypes::FLOOR_TILE) continue;
        if (TileCtrl* tile = GridUtils::getTileByGridIdx(entry.gridX(), entry.gridY()))
            placeObject(entry, *tile);
        else
            warnOfSkipped(entry, "its cell has no floor");
    }
    // This waits until every entry is placed, since the liquid of a cell may be listed after the
    // burner that stands in it.
    for (const auto& tile : *mTileCtrls)
        if (tile->myLiquidHolder) standAboveLiquid(*tile);
}

void GameplayScreen::placeObject(const LevelEntry& entry, TileCtrl& tile) {
    // The extra value depends on the type: a colour for burners and switches, a cube count for
    // dispensers and a pH for puddles. A type that matches none of these places nothing.
    const std::string type = entry.type();
    if (type == ComponentTypes::CUBE_REG) placeCube(tile, false);
    if (type == ComponentTypes::CUBE_FLAM) placeCube(tile, true);
    if (type == ComponentTypes::BURNIE_BLOCK) placeBlock(tile);
    if (type == ComponentTypes::BURNER) placeBurner(tile, entry.extra());
    if (type == ComponentTypes::FLAME_SWITCH) placeSwitch(tile, entry.extra());
    if (type == ComponentTypes::DISPENSER) placeDispenser(tile, entry.extra());
    if (type == ComponentTypes::AVATAR) placeAvatar(tile);
    if (type == ComponentTypes::PORTAL) placeLift(tile);
    if (type == ComponentTypes::PUDDLE) placeLiquid(tile, entry);
}

void GameplayScreen::placeCube(TileCtrl& tile, bool flammable) {
    const auto cube = CubeCtrl::create(tile, flammable);
    // The early levels get cubes without an overlay, just as forecastArt leaves the overlay art
    // out for them.
    if (!isEarlyLevels()) cube->addOverlay();
    cube->showOn(objectLayer());
    addListenersForNewCube(*cube);
    mCubes.add(cube);
}

void GameplayScreen::placeBlock(TileCtrl& tile) {
    const auto block = place<BurnieBlockCtrl>(ComponentExports::BURNIE_BLOCK, tile, objectLayer());
    block->parentTile = &tile;
    // A hurt reported by the block goes straight to resetBecauseHurt, which starts the way to a
    // rebuild.
    block->onAvatarHurt.addDelegate(this, &GameplayScreen::resetBecauseHurt);
    tile.hasBurnie = true;
    mBurnieBlocks.add(block);
}

void GameplayScreen::placeBurner(TileCtrl& tile, int color) {
    const auto burner = place<BurnerCtrl>(ComponentExports::BURNER, tile, floorLayer());
    burner->parentTile = &tile;
    burner->setColor(color);
    tile.hasBurner = true;
    // A plain pointer that mBurners keeps valid; dropping the burner from the list without
    // clearing this would leave it dangling.
    tile.burnerRef = burner.get();
    mBurners.add(burner);
}

void GameplayScreen::placeSwitch(TileCtrl& tile, int color) {
    const auto plate = place<FlameSwitchCtrl>(ComponentExports::FLAME_SWITCH, tile, floorLayer());
    plate->parentTile = &tile;
    plate->setColor(color);
    tile.hasFlameSwitch = true;
    tile.flameSwitchRef = plate.get();
    mFlameSwitches.add(plate);
}

void GameplayScreen::placeDispenser(TileCtrl& tile, int cubeCount) {
    const auto dispenser = place<CubeDispenserCtrl>(ComponentExports::DISPENSER, tile, floorLayer());
    // place() has shut the pointer out, so the dispenser's children are let in again to receive
    // it.
    dispenser->setMouseChildren(true);
    dispenser->parentTile = &tile;
    dispenser->stock(cubeCount);
    addListenersForDispenser(*dispenser);
    tile.hasDispenser = true;
    tile.dispenserRef = dispenser.get();
    dispensers.add(dispenser);
}

void GameplayScreen::placeAvatar(TileCtrl& tile) {
    // An avatar from an earlier build or an earlier entry leaves the display first, so if a level
    // lists two, the last one stays.
    if (avatar) avatar->removeFromParent();
    avatar = place<AvatarCtrl>(ComponentExports::AVATAR, tile, avatarLayer());
    avatar->currTile = &tile;
}

void GameplayScreen::placeLift(TileCtrl& tile) {
    mPortals.add(place<platform::MovieClip>(ComponentExports::PORTAL, tile, floorLayer()));
    tile.isPortal = true;
}

// Only what stands on a wet cell leaves the floor, so that the liquid of the cells beside a dry one still
// covers its glow, as it always has.
void GameplayScreen::standAboveLiquid(const TileCtrl& tile) {
    // Moves a thing to the device layer. Null is accepted because a wet cell need not hold any
    // device, and a thing already on that layer is left where it is.
    const auto raise = [this](platform::DisplayObject* thing) {
        if (thing && thing->parent() != &deviceLayer()) deviceLayer().addChild(platform::refTo(thing));
    };
    raise(tile.burnerRef);
    raise(tile.flameSwitchRef);
    raise(tile.dispenserRef);
    // The tile keeps only a flag for its lift, so the lift is found by position. The exact
    // comparison works because place() copied that position from the tile.
    if (tile.isPortal)
        for (const auto& lift : mPortals)
            if (lift->position() == tile.position()) raise(lift.get());
}

// The first cell of a puddle decides its pH; each cell keeps its own until a melt reaches it.
void GameplayScreen::placeLiquid(TileCtrl& tile, const LevelEntry& entry) {
    tile.data.puddleID = entry.puddleID();
    tile.data.phVal = entry.extra();
    // The substance is derived from the pH, so the two have to be updated together.
    tile.data.substanceType = PHUtils::getSubstanceStringByPH(tile.data.phVal);
    tile.makeLiquidHolder(entry.art());
    liquidLayer().addChild(tile.myLiquidHolder);
    liquidHolders.add(tile.myLiquidHolder);

    // Cells with the same ID join one puddle. If the first has pH 3 and the second pH 9, the
    // puddle is made with 3 while the second tile still stores 9. The lookup uses the list
    // registered with GridUtils, so that has to be mPuddles for the cells to join.
    if (const auto puddle = GridUtils::getPuddleByID(tile.data.puddleID)) {
        puddle->tiles.add(&tile);
    } else {
        mPuddles->add(make<Puddle>(tile.data.phVal, brax::List<TileCtrl*>{&tile}));
        // Without the ID the lookup for the next cell would miss this puddle and start another
        // one.
        mPuddles->last()->id = tile.data.puddleID;
    }
}

} // namespace zolt
