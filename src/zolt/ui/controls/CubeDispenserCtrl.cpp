#include "zolt/ui/controls/CubeDispenserCtrl.hpp"

#include "brax/audio/SoundManager.hpp"
#include "zolt/levelEditor/model/ComponentTypes.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"

namespace zolt {

namespace {

constexpr int IDLE_FRAME = 2;

} // namespace

void CubeDispenserCtrl::setUp() {
    GuiControl::setUp();
    setMouseEnabled(false);
    art().stopAt(1);
    art().setMouseEnabled(false);
    art().clip("blankCube_mc").setMouseInput(false);
    mount().setVisible(false);
    art().addFrameDelegate("dispensed", this, &CubeDispenserCtrl::onDispensed);
    overlay().parentDispenser = this;
    showIdle();
}

void CubeDispenserCtrl::update(brax::TimeSpan& dt) {
    GuiControl::update(dt);
    overlay().update(dt);
}

void CubeDispenserCtrl::stock(int count) {
    maxCubes = numCubesLeft = count;
    overlay().numText().setText(std::to_string(count));
}

void CubeDispenserCtrl::showIdle() {
    overlay().buttonContent().stopAt(IDLE_FRAME);
    overlay().interactButton().setEnabled(false);
}

// Acts only when reach changes, so a step from one cell in reach to another does not restart the
// pulse or close a panel.
void CubeDispenserCtrl::followAvatar(const TileCtrl& avatarTile) {
    const bool inReach = isInReachOf(avatarTile);
    if (inReach && !activated) activate();
    if (!inReach && activated) deactivate();
}

bool CubeDispenserCtrl::isInReachOf(const TileCtrl& avatarTile) const {
    return avatarTile.openNeighbors.contains(parentTile) || avatarTile.openDiagonals.contains(parentTile);
}

void CubeDispenserCtrl::activate() {
    if (numCubesLeft <= 0) return;
    overlay().interactButton().setEnabled(true);
    overlay().pulse();
    activated = true;
}

void CubeDispenserCtrl::deactivate() {
    // When the last cube goes, `dispenseCube` has already cleared `activated` and shown "empty";
    // going on would replace that look with the idle one.
    if (numCubesLeft <= 0) return;
    activated = false;
    showIdle();
    GameplayScreen::instance()->closeDispenserPanels();
}

// The button alone is no guard: an avatar that leaves and returns during a delivery enables it
// again, and the cell may still hold the last cube.
bool CubeDispenserCtrl::canDispense() const {
    return numCubesLeft > 0 && !parentTile->hasCube && !isDispensing();
}

void CubeDispenserCtrl::dispenseCube(std::string_view kind) {
    if (canDispense()) {
        overlay().interactButton().setEnabled(false);
        overlay().numText().setText(std::to_string(--numCubesLeft));
        art().playFrom("dispense");
        brax::SoundManager::play("cubeDispense");
        mount().setVisible(true);
        makeCube(kind == ComponentTypes::CUBE_FLAM);
    }
    // From a stock of 2, the first call leaves 1 and returns here, with the button off until the
    // cube is out. The second leaves 0 and goes on to the "empty" look for good, unless it is
    // stocked again.
    if (numCubesLeft > 0) return;
    overlay().interactButton().setEnabled(false);
    overlay().buttonContent().stopAt("empty");
    activated = false;
}

void CubeDispenserCtrl::makeCube(bool flammable) {
    // The mount's first child must be a movie clip, or the cast throws.
    CubeCtrl::showKind(dynamic_cast<platform::MovieClip&>(*mount().getChildAt(0)), flammable);
    mNewCube = CubeCtrl::create(*parentTile, flammable);
    mNewCube->canMove = false;
    mNewCube->addOverlay();
    // A fire runs only on the display, so a cube that catches one comes out at once.
    mNewCube->onIgnite.addDelegate(this, &CubeDispenserCtrl::releaseCube);
    // Has to follow `create`, whose `hasCube` mark changes which cells are open.
    GridUtils::findAllOpenings();

    GameplayScreen& screen = *GameplayScreen::instance();
    screen.addListenersForNewCube(*mNewCube);
    screen.cubes().add(mNewCube);
}

void CubeDispenserCtrl::releaseCube() {
    // Emptying `mNewCube` first makes a second call harmless: after a fire has released the cube,
    // the "dispensed" frame finds nothing left to do.
    const auto cube = std::exchange(mNewCube, nullptr);
    if (!cube) return;
    cube->onIgnite.removeDelegate(this);
    cube->showOn(GameplayScreen::instance()->objectLayer());
    cube->canMove = true;
    mount().setVisible(false);
}

void CubeDispenserCtrl::onDispensed() {
    if (numCubesLeft > 0 && activated) overlay().interactButton().setEnabled(true);
    releaseCube();
}

} // namespace zolt
