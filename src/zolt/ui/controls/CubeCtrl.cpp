/*
 * Builds a cube, swaps its art as its phase changes, and takes it off the grid when it burns. The
 * art is a separate control under `artMount`, replaced whole by `init` and `previewState`, and
 * only `init` connects it to the stages of a fire. The cube, its overlay and its tile's `hasCube`
 * mark are kept in step by hand, so a change to one usually needs the others.
 */
#include "zolt/ui/controls/CubeCtrl.hpp"

#include "brax/display/DisplayUtils.hpp"
#include "brax/util/StringUtils.hpp"
#include "platform/core/Parking.hpp"
#include "zolt/levelEditor/model/ComponentExports.hpp"
#include "zolt/ui/controls/CubeOverlay.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/utils/RoomArt.hpp"

namespace zolt {

// The kind is set before `init`, which picks the look from it. `hasCube` is marked here, but the
// openings are not recomputed; that is left to the caller.
Ref<CubeCtrl> CubeCtrl::create(TileCtrl& tile, bool flammable) {
    auto cube = RoomArt::ofScreen<CubeCtrl>("CubeHolder");
    cube->isFlammable = flammable;
    cube->init();
    cube->placeOn(tile);
    tile.hasCube = true;
    return cube;
}

void CubeCtrl::showKind(const platform::MovieClip& solidArt, bool flammable) {
    solidArt.clip("content_mc.cubeArt_mc.moreArt_mc").stopAt(flammable ? "flammable" : "regular");
}

void CubeCtrl::mount(Ref<brax::GuiControl> art) {
    cubeArt = std::move(art);
    brax::DisplayUtils::clearAndMount(artMount(), cubeArt);
}

void CubeCtrl::init() {
    mount(RoomArt::shared(ComponentExports::CUBE));
    cubeArt->stopAt(1);
    showKind(*cubeArt, isFlammable);
    watchFire(*cubeArt);
    setMouseInput(false);
    currentState = State::SOLID;
    mShowsPreview = false;
}

void CubeCtrl::previewState(const std::string& state) {
    using brax::StringUtils;
    if (state == currentState) return;
    // The name joins the old phase and the new one, so `currentState` may change only afterwards:
    // from solid to gas it asks for "CubeSolidGas".
    mount(RoomArt::shared("Cube" + StringUtils::capitalize(currentState) + StringUtils::capitalize(state)));
    cubeArt->playFrom("transition");
    currentState = state;
    mShowsPreview = true;

    if (!isFlammable) return;
    if (state == State::SOLID) showKind(cubeArt->clip("solid_mc"), true);
    if (state == State::GAS) cubeArt->clip("gas_mc").stopAt("flammable");
}

void CubeCtrl::addOverlay() {
    cubeOverlayRef = RoomArt::ofScreen<CubeOverlay>("CubeOverlayGP");
    cubeOverlayRef->interactMC().stopAt("off");
    cubeOverlayRef->setPosition(position());
    cubeOverlayRef->parentCube = refTo(this);
}

void CubeCtrl::showOn(platform::Sprite& layer) {
    layer.addChild(refTo(this));
    // Added after the cube, so that it lies above it.
    if (cubeOverlayRef) layer.addChild(cubeOverlayRef);
}

void CubeCtrl::setOverlayInput(bool enabled) {
    if (cubeOverlayRef) cubeOverlayRef->setMouseInput(enabled);
}

void CubeCtrl::placeOn(TileCtrl& tile) {
    parentTile = &tile;
    setPosition(tile.position());
    if (cubeOverlayRef) cubeOverlayRef->setPosition(tile.position());
}

// `parentTile` stays set, because `burn` still needs it to find the cells around. The cube is
// parked before the room's list gives it up, as `ignite` goes on using it.
void CubeCtrl::leaveGrid() {
    parentTile->hasCube = false;
    GridUtils::findAllOpenings();
    if (cubeOverlayRef) cubeOverlayRef->removeFromParent();
    cubeOverlayRef = nullptr;
    platform::park(refTo(this));
    GameplayScreen::instance()->cubes().remove(this);
}

// The order matters: `onIgnite` lets a dispenser put a half-dispensed cube on the display, and the
// cell must be free before `burn` searches for open paths.
void CubeCtrl::ignite() {
    onIgnite.trigger();
    // Preview art was mounted without `watchFire`, so a fire in it would neither spread nor end.
    if (mShowsPreview) init();
    leaveGrid();
    burn(*cubeArt);
    for (TileCtrl* tile : tilesOnFire) tile->gridText().setText("FR");
}

void CubeCtrl::igniteSolidsOn(const TileCtrl& tile) {
    igniteCubeOn(tile);
    igniteBlockOn(tile);
}

} // namespace zolt
