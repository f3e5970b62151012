/*
 * Turns the pointer's events into charging, splitting and dragging. A press on resting water
 * starts the hold timer; if it runs out, the water splits and one of its hydrogens is dragged at
 * once, under the same press. A press on a free atom drags it directly. `mChargingMolecule` and
 * `mDraggedAtom` carry this state between the handlers, and `onMouseUp` clears both, however far
 * the press has come.
 */
#include "brax/audio/SoundManager.hpp"
#include "brax/content/ContentManager.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/MouseEvent.hpp"
#include "zolt/ui/minigames/flammability/FlamMinigameCtrl.hpp"

namespace zolt {

using platform::MouseEvent;
using platform::Timer;

namespace {

constexpr double HOLD_TO_SPLIT_MS = 600;

} // namespace

void FlamMinigameCtrl::listenToArena() {
    mEnergyCursor = brax::ContentManager::getContent<MovieClip>("ui/controls/Interactions(EnergyCursor)");
    mEnergyCursor->setVisible(false);
    arena().addChild(mEnergyCursor);

    mHoldTimer = make<Timer>(HOLD_TO_SPLIT_MS, 1);
    mHoldTimer->addEventListener(Timer::TIMER_COMPLETE, this, &FlamMinigameCtrl::onHoldComplete);

    arena().addEventListener(MouseEvent::MOUSE_MOVE, this, &FlamMinigameCtrl::onMouseMove);
    arena().addEventListener(MouseEvent::MOUSE_DOWN, this, &FlamMinigameCtrl::onArenaDown);
    // Outside the arena no move would bring the system's pointer back.
    arena().addEventListener(MouseEvent::ROLL_OUT, this, [this] { showEnergyCursor(false); });
}

template <class Test>
Molecule* FlamMinigameCtrl::waterUnderPointer(Test test) const {
    const platform::Point pointer = arena().mousePosition();
    for (const auto& floating : mMolecules) {
        auto* water = dynamic_cast<Molecule*>(floating.clip.get());
        if (water && test(*water) && water->isUnder(pointer)) return water;
    }
    return nullptr;
}

// Both corners of the arena are taken through global coordinates into the root's, where the
// pointer is read too. Edges count as inside; without a root nothing does.
bool FlamMinigameCtrl::pointerIsInArena() const {
    const auto root = mRoot.lock();
    if (!root) return false;
    const auto inRoot = [&](platform::Point point) {
        return root->globalToLocal(arena().localToGlobal(point));
    };
    const auto first = inRoot(mArenaBox.topLeft());
    const auto last = inRoot(mArenaBox.bottomRight());
    const auto pointer = root->mousePosition();
    return pointer.x >= first.x && pointer.x <= last.x && pointer.y >= first.y && pointer.y <= last.y;
}

void FlamMinigameCtrl::onArenaDown() {
    if (auto* water = waterUnderPointer([](const Molecule& molecule) { return molecule.isAtRest(); }))
        doMoleculeDown(*water);
}

void FlamMinigameCtrl::doMoleculeDown(Molecule& molecule) {
    mEnergyCursor->stopAt("charge");
    // A hold counts from zero, whatever is left of an earlier one.
    mHoldTimer->reset();
    mHoldTimer->start();
    mChargingMolecule = refTo(&molecule);
    brax::SoundManager::play(brax::List<std::string>{"charge1", "charge2", "charge3"}.getRandom());
    molecule.playFrom("charge");
    listenForRelease();
}

void FlamMinigameCtrl::onHoldComplete() {
    // The local reference keeps the molecule alive after it has left `mMolecules`. There is one to
    // take, as `onMouseUp` resets the timer before it clears the member.
    const auto molecule = std::exchange(mChargingMolecule, nullptr);
    // The button is still down, and the release listener from `doMoleculeDown` still waits, so the
    // drag needs no new one.
    mDraggedAtom = refTo(&molecule->hydro2());
    molecule->split();
    reallyDestroyMolecule(*molecule);
}

void FlamMinigameCtrl::listenForPresses(SingleAtom& atom) {
    atom.addEventListener(MouseEvent::MOUSE_DOWN, this, [this, &atom] { onAtomDown(atom); });
}

void FlamMinigameCtrl::onAtomDown(SingleAtom& atom) {
    mDraggedAtom = refTo(&atom);
    listenForRelease();
}

void FlamMinigameCtrl::onMouseMove() {
    // Beyond the edge a dragged atom stays at its last place inside.
    if (!pointerIsInArena()) return;
    if (mDraggedAtom) mDraggedAtom->setPosition(arena().mousePosition());
    // Looser than the test for a press: water that is charging keeps the energy cursor over it.
    showEnergyCursor(waterUnderPointer([](const Molecule& molecule) { return !molecule.isSplitting; }) !=
                     nullptr);
}

void FlamMinigameCtrl::showEnergyCursor(bool shown) {
    mEnergyCursor->setVisible(shown);
    if (stage()) stage()->pointerHidden = shown;
    if (!shown) return;
    mEnergyCursor->setPosition(arena().mousePosition());
    // Atoms and products join the arena later than the cursor and would cover it.
    arena().setChildIndex(*mEnergyCursor, arena().numChildren() - 1);
}

void FlamMinigameCtrl::listenForRelease() {
    // On the stage, so that letting go outside the arena ends the press too.
    stage()->addEventListener(MouseEvent::MOUSE_UP, this, &FlamMinigameCtrl::onMouseUp);
}

void FlamMinigameCtrl::onMouseUp() {
    mEnergyCursor->stopAt("default");
    mHoldTimer->reset();
    if (mChargingMolecule) mChargingMolecule->stopAt("default");
    mChargingMolecule = nullptr;
    mDraggedAtom = nullptr;
    if (stage()) stage()->removeEventListener(MouseEvent::MOUSE_UP, this);
}

} // namespace zolt
