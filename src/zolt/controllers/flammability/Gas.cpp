/*
 * Takes a released gas through its puff, its spread over the cells in reach, a wait and a check
 * for lit burners, and then through the explosion, which lights the cubes and blocks it has met.
 * Animation frames and a timer drive these steps, so the grid can change between them, and a cube
 * that shifts makes the gas spread again through flowInto. Each covered tile names its cloud in
 * gasRef, so the tiles and tilesSpanned have to change together.
 */
#include "zolt/controllers/flammability/Gas.hpp"

#include "brax/audio/SoundManager.hpp"
#include "brax/display/DisplayUtils.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/ui/controls/BurnieBlockCtrl.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/utils/RecursionUtils.hpp"
#include "zolt/utils/RoomArt.hpp"

namespace zolt {

using brax::SoundManager;

namespace {

// Judged by the frame that the cell's own cloud has reached, so a cell that joined a burning gas
// but is not yet lit does not count.
bool explodes(const brax::GuiControl& cloud) {
    return cloud.currentFrame() >= brax::DisplayUtils::findFrameByLabel(cloud, "ignite");
}

} // namespace

// The start tile is kept apart from the cube, because release lets go of the cube while the puff
// and the spread still need the cell.
Gas::Gas(Ref<CubeCtrl> cube) : mCube(std::move(cube)), mStartTile(*mCube->parentTile) {}

bool Gas::isBusy() const {
    return mPuff || mIgnitionWait->running() || mIsExploding;
}

void Gas::release() {
    mCube->leaveGrid();
    mCube->removeFromParent();
    mCube = nullptr;
    mIgnitionWait->addEventListener(platform::Timer::TIMER_COMPLETE, this, &Gas::checkForBurner);
    showPuff();
}

void Gas::showPuff() {
    mPuff = RoomArt::shared("CubeGasPoof");
    if (isFlammable) mPuff->stopAt("flammable");
    mPuff->setPosition(mStartTile.position());
    GameplayScreen::instance()->gasLayer().addChild(mPuff);

    // The mask gets a piece for the start cell and for each free surrounding cell within reach, so
    // that the puff does not show over cubes or cells that are cut off.
    auto& mask = mPuff->clip("puddleMask_mc");
    RoomArt::addMaskPiece(*mPuff, mask, mStartTile.position());
    for (TileCtrl* tile : mStartTile.allSurroundingTiles) {
        if (!tile->isOccupied() && RecursionUtils::reachesWithinRange(*tile, mStartTile))
            RoomArt::addMaskPiece(*mPuff, mask, tile->position());
    }

    auto& motion = mPuff->child<brax::GuiControl>("anim_mc");
    motion.addFrameDelegate("end", this, &Gas::onPuffEnd);
    motion.playFrom("transition");
}

void Gas::onPuffEnd() {
    std::exchange(mPuff, nullptr)->removeFromParent();
    if (!isFlammable) return;
    // Spreads before the lists are updated, so that cloudsReached is already filled by then.
    spread();
    GameplayScreen& screen = *GameplayScreen::instance();
    screen.flammableGases().add(refTo(this));
    screen.updateGasLists(*this);
    mIgnitionWait->start();
}

void Gas::cover(TileCtrl& tile) {
    tile.addGas(*this);
    tilesSpanned.add(&tile);
}

// From the start, and later from every cell that it covers and that no cube has taken since.
void Gas::spread() {
    // The sources are gathered before the loop, because cover adds to tilesSpanned while it runs.
    // If a cube stands on every covered cell there is no source, and nothing spreads.
    std::vector<TileCtrl*> sources;
    for (TileCtrl* tile : tilesSpanned)
        if (!tile->isOccupied()) sources.push_back(tile);
    if (tilesSpanned.isEmpty()) sources.push_back(&mStartTile);
    mCloudsReached.clear();
    for (const auto& tile : GameplayScreen::instance()->allTileCtrls()) {
        const auto reaches = [&](TileCtrl* source) { return RecursionUtils::reaches(*tile, *source); };
        if (std::ranges::none_of(sources, reaches)) continue;
        // A cell of another flammable gas is not taken over. Its owner is noted once, however many
        // of its cells are met.
        Gas* other = tile->hasFlammableGas && tile->gasRef != this ? tile->gasRef : nullptr;
        if (other && std::ranges::find(mCloudsReached, other) == mCloudsReached.end())
            mCloudsReached.push_back(other);
        if (!tile->isOccupied() && !tile->hasFlammableGas) cover(*tile);
        if (tile->hasCube && !mCubeTiles.contains(tile.get())) mCubeTiles.add(tile.get());
        if (tile->hasBurnie && !mBlockTiles.contains(tile.get())) mBlockTiles.add(tile.get());
    }
}

void Gas::recalculateGas() {
    spread();
    GameplayScreen::instance()->updateGasLists(*this);
    // What it has covered while exploding explodes with it.
    if (isExploding()) igniteGasTiles();
    // Also right if this gas has been merged by now: it has no tiles left to light, and the check
    // passes to the gas that took them.
    checkForBurner();
}

void Gas::flowInto(const TileCtrl& freed) {
    if (freed.hasFlammableGas) return freed.gasRef->recalculateGas();
    for (TileCtrl* tile : freed.openNeighbors)
        if (tile->hasFlammableGas && RecursionUtils::reaches(*tile, freed))
            return tile->gasRef->recalculateGas();
}

void Gas::mergeInto(Gas& other) {
    // With the flag cleared, an onExplosionEnd that still arrives here returns at its first line
    // and leaves the handed-over tiles alone.
    const bool wasExploding = std::exchange(mIsExploding, false);
    other.mIsExploding = other.mIsExploding || wasExploding;
    for (TileCtrl* tile : tilesSpanned) {
        // Its explosion goes on as a part of the other's.
        if (wasExploding) tile->gasHolder->removeFrameDelegate("ignited", this);
        tile->gasRef = &other;
    }
    // Covered cells can simply be appended, since a cell is covered only while it has no flammable
    // gas. Both clouds may border on the same cube or block, so those lists are united without
    // duplicates.
    other.tilesSpanned.append(tilesSpanned);
    other.mCubeTiles = other.mCubeTiles.union_(mCubeTiles);
    other.mBlockTiles = other.mBlockTiles.union_(mBlockTiles);
    tilesSpanned.clear();
    mCubeTiles.clear();
    mBlockTiles.clear();
    mMergedInto = &other;
}

void Gas::checkForBurner() {
    // The wait of a merged gas may still run out and call here. If A went into B and B into C, the
    // call reaches C.
    if (mMergedInto) return mMergedInto->checkForBurner();
    if (std::ranges::any_of(tilesSpanned.iterator(), &TileCtrl::hasLitBurner)) igniteGasTiles();
}

// A cloud that already explodes is one explosion still: the cells that have joined it since catch fire, and
// those that burn go on as they were.
void Gas::igniteGasTiles() {
    if (tilesSpanned.isEmpty()) return;
    if (!std::exchange(mIsExploding, true)) {
        Zirez::instance()->zoltTracker().ignitedAGas();
        SoundManager::play("gasCubeExplode", Zirez::instance()->videDozadIduvura().burnie_explosionST());
    }
    std::vector<TileCtrl*> lighting;
    for (TileCtrl* tile : tilesSpanned)
        if (!explodes(*tile->gasHolder)) lighting.push_back(tile);
    if (lighting.empty()) return;

    // It is over when the last cloud to catch fire has burnt out.
    for (TileCtrl* tile : tilesSpanned) tile->gasHolder->removeFrameDelegate("ignited", this);
    // If cells 1 and 2 burn when 3 joins, only 3 is lit, and the end of the explosion now waits
    // for 3.
    lighting.back()->gasHolder->addFrameDelegate("ignited", this, &Gas::onExplosionEnd);
    for (TileCtrl* tile : lighting) {
        tile->gasHolder->playFrom("ignite");
        if (!tile->hasAvatar) continue;
        onAvatarHurt.trigger(GameData::FIRE_HURT);
        SoundManager::play("fireBurn");
    }
}

void Gas::onExplosionEnd() {
    if (!std::exchange(mIsExploding, false)) return;
    // The cells are cleared before anything is lit, so that whatever ignite sets off no longer
    // finds this gas on them.
    for (TileCtrl* tile : tilesSpanned) tile->clearGas();
    tilesSpanned.clear();
    GameplayScreen::instance()->flammableGases().remove(this);

    // Tiles were remembered, not cubes, so what burns is the cube that stands there now. One that
    // has been moved away since is spared.
    for (const TileCtrl* tile : mCubeTiles)
        if (CubeCtrl* cube = tile->flammableCube()) cube->ignite();
    for (const TileCtrl* tile : mBlockTiles)
        if (BurnieBlockCtrl* block = tile->woodenBlock()) block->ignite();
}

} // namespace zolt
