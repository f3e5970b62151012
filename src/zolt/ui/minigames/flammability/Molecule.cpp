/*
 * Takes the three atoms from the art in the order that `oxygen()`, `hydro1()` and `hydro2()` rely
 * on, and runs the looks of the molecule. `split` starts the burst and sets `isSplitting`; the
 * "recombine" frame clears it and raises `onRejoin`.
 */
#include "zolt/ui/minigames/flammability/Molecule.hpp"

#include "brax/audio/SoundManager.hpp"
#include "platform/input/MouseEvent.hpp"

namespace zolt {

using platform::MouseEvent;

void Molecule::setUp() {
    GuiControl::setUp();
    adopt("o1_mc", SingleAtom::OXYGEN);
    adopt("h1_mc", SingleAtom::HYDROGEN);
    adopt("h2_mc", SingleAtom::HYDROGEN);
    addEventListener(MouseEvent::ROLL_OVER, this, [this] { changeLook("default", "hover"); });
    addEventListener(MouseEvent::ROLL_OUT, this, [this] { changeLook("hover", "default"); });
    addFrameDelegate("recombine", this, &Molecule::rejoin);
}

void Molecule::adopt(std::string_view part, std::string_view type) {
    auto& atom = child<SingleAtom>(part);
    atom.type = type;
    atom.parentMolecule = this;
    atoms.add(refTo(&atom));
}

void Molecule::changeLook(std::string_view from, std::string_view to) {
    // Hovering must not cut a charge or a burst short.
    if (currentLabel() == from) stopAt(to);
}

// At (100, 100), with a hydrogen 20 wide, an oxygen 30 high and a clip of 60 by 50, it accepts x
// from 80 to 140 and y from 70 to 120, edges excluded.
bool Molecule::isUnder(platform::Point point) const {
    const double left = x() - hydro1().width();
    const double top = y() - oxygen().height();
    return point.x > left && point.x < left + width() && point.y > top && point.y < top + height();
}

void Molecule::split() {
    playFrom("burst");
    brax::SoundManager::play("pop");
    isSplitting = true;
}

void Molecule::rejoin() {
    isSplitting = false;
    onRejoin.trigger(this);
}

} // namespace zolt
