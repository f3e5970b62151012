/*
 * Raises `onCanJoin` for two free atoms less than 20 units apart, and leaves the joining to its
 * listeners.
 */
#include "zolt/ui/minigames/flammability/SingleAtom.hpp"

namespace zolt {

namespace {

constexpr double JOIN_DISTANCE = 20;

} // namespace

void SingleAtom::checkProximityTo(SingleAtom& other) {
    if (parentMolecule || other.parentMolecule) return;
    if (platform::Point::distance(position(), other.position()) < JOIN_DISTANCE)
        onCanJoin.trigger(this, &other);
}

} // namespace zolt
