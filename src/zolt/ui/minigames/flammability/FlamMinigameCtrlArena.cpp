/*
 * Keeps what floats in the arena moving, splitting and joining. Water enters `mMolecules` through
 * `addWater`; a split trades it for three entries in `mFreeAtoms`, and a join trades two like
 * atoms for one product, which goes back into `mMolecules`. A clip's place in the arena and its
 * list entry come and go together, and `takeOut` ends both. `moveEverything` reads the charging
 * molecule and the dragged atom, which the pointer's handlers set, to know what must hold still.
 */
#include "brax/audio/SoundManager.hpp"
#include "brax/content/ContentManager.hpp"
#include "brax/math/MathUtils.hpp"
#include "zolt/ui/minigames/flammability/FlamMinigameCtrl.hpp"
#include "zolt/ui/minigames/flammability/InertMolecule.hpp"

namespace zolt {

using brax::ContentManager;
using brax::MathUtils;
using platform::Point;

namespace {

/// The side of the square in which everything bounces.
constexpr double BOX_SIZE = 350;

/// How far something reaches from its origin, for bouncing.
struct Reach {
    double sideways;
    double up;
    double down;
};

// The origin is not at mid-height: water turns round at y = 20 above and y = 320 below, where 320
// + 30 reaches 350.
constexpr Reach WATER_REACH{30, 20, 30};

// Size and sign are drawn apart, so neither part comes near zero and nothing hangs still.
Point randomVelocity() {
    Point velocity{MathUtils::random(0.5, 2.5), MathUtils::random(0.5, 2.5)};
    if (MathUtils::random(0, 1) < 0.5) velocity.x = -velocity.x;
    if (MathUtils::random(0, 1) < 0.5) velocity.y = -velocity.y;
    return velocity;
}

/// Turns a speed round at a wall, unless it already leads away from it.
void bounce(double& speed, double lowEdge, double highEdge) {
    // Without the test of direction, something beyond a wall would turn round at every update and
    // stick there. An edge at -5 with speed -2 gets speed 2, is at -3 next time and keeps its 2.
    if ((lowEdge <= 0 && speed < 0) || (highEdge >= BOX_SIZE && speed > 0)) speed = -speed;
}

void drift(platform::DisplayObject& object, Point& velocity, Reach reach) {
    const Point place = object.position() + velocity;
    object.setPosition(place);
    bounce(velocity.x, place.x - reach.sideways, place.x + reach.sideways);
    bounce(velocity.y, place.y - reach.up, place.y + reach.down);
}

// The list's reference keeps the object alive while it leaves its parent; erasing may drop the
// last one, so callers hold their own.
void takeOut(auto& floating, platform::DisplayObject& object) {
    object.removeFromParent();
    std::erase_if(floating, [&](const auto& entry) { return entry.clip.get() == &object; });
}

void showFlash(platform::Sprite& arena, Point place) {
    const auto flash = ContentManager::getContent<brax::GuiControl>("ui/controls/Interactions(SplitFlash)");
    flash->setPosition(place);
    flash->addFrameDelegate("end", flash.get(), &platform::DisplayObject::removeFromParent);
    arena.addChild(flash);
}

Ref<brax::GuiControl> formOxygenGas() {
    brax::SoundManager::play("blueReform");
    return ContentManager::getContent<InertMolecule>("ui/controls/Interactions(InertMoleculeInteraction)");
}

} // namespace

void FlamMinigameCtrl::addWater() {
    const Point velocity = randomVelocity();
    const auto water = ContentManager::getContent<Molecule>("ui/controls/Interactions(BaseMoleculeArt)");
    water->setPosition({std::trunc(mArenaBox.width / 2), std::trunc(mArenaBox.height / 2)});
    water->onRejoin.addDelegate(this, &FlamMinigameCtrl::onMoleculeRejoin);
    // The atoms are listened to while still bound; `checkProximityTo` stays silent until
    // `parentMolecule` is cleared.
    for (const auto& atom : water->atoms) atom->onCanJoin.addDelegate(this, &FlamMinigameCtrl::onAtomsJoin);
    arena().addChild(water);
    mMolecules.push_back({water, velocity});
}

void FlamMinigameCtrl::reallyDestroyMolecule(Molecule& molecule) {
    showFlash(arena(), molecule.position());
    for (const auto& atom : molecule.atoms) {
        // From the molecule's coordinates to the arena's: an atom at (-12, 6) in a molecule at
        // (100, 80) lands at (88, 86).
        atom->setPosition(molecule.position() + atom->position());
        atom->stopAt("default");
        atom->parentMolecule = nullptr;
        arena().addChild(atom);
        mFreeAtoms.push_back({atom, randomVelocity()});
        listenForPresses(*atom);
    }
    takeOut(mMolecules, molecule);
}

void FlamMinigameCtrl::onMoleculeRejoin(Molecule* molecule) {
    for (const auto& atom : molecule->atoms) atom->removeEventListeners(this);
}

void FlamMinigameCtrl::moveEverything() {
    for (auto& [molecule, velocity] : mMolecules) {
        const auto water = as<Molecule>(molecule);
        if (!water)
            drift(*molecule, velocity, {molecule->width() / 2, 10, 10});
        else if (water != mChargingMolecule && !water->isSplitting)
            drift(*water, velocity, WATER_REACH);
    }
    // The pointer places the dragged atom. Its entry keeps its velocity, with which it drifts on
    // once released.
    for (auto& [atom, velocity] : mFreeAtoms)
        if (atom != mDraggedAtom)
            drift(*atom, velocity, {atom->width() / 2, atom->height() / 2, atom->height() / 2});
}

void FlamMinigameCtrl::joinNeighbours() {
    if (isClosing()) return;
    // A join takes its two atoms out of the list and the arena.
    const auto atoms = mFreeAtoms;
    // Each pair comes up twice, but joined atoms have no parent any more. So if A joins B, neither
    // can join C in the same pass.
    for (const auto& a : atoms)
        for (const auto& b : atoms)
            if (a.clip != b.clip && a.clip->type == b.clip->type && a.clip->parent() && b.clip->parent())
                a.clip->checkProximityTo(*b.clip);
}

void FlamMinigameCtrl::onAtomsJoin(SingleAtom* a, SingleAtom* b) {
    const auto product = a->type == SingleAtom::HYDROGEN ? formHydrogenGas() : formOxygenGas();
    product->setPosition(a->position());
    arena().addChild(product);
    product->playFrom("toOn");
    mMolecules.push_back({product, randomVelocity()});

    for (SingleAtom* atom : {a, b}) {
        // Otherwise the pointer would go on moving an atom that has left the arena.
        if (atom == mDraggedAtom.get()) mDraggedAtom = nullptr;
        atom->removeEventListeners(this);
        takeOut(mFreeAtoms, *atom);
    }
}

} // namespace zolt
