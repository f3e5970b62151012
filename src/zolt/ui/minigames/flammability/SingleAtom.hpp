#pragma once

#include "brax/actions/Action.hpp"
#include "platform/display/MovieClip.hpp"
#include "zolt/Base.hpp"

namespace zolt {

class Molecule;

/// One atom of the flammability minigame, inside a molecule or free.
class SingleAtom : public platform::MovieClip {
public:
    static constexpr std::string_view HYDROGEN = "hydrogen";
    static constexpr std::string_view OXYGEN = "oxygen";

    std::string_view type;
    /// Null once the atom is free.
    Molecule* parentMolecule = nullptr;
    /// With this atom and the other.
    brax::Action<SingleAtom*, SingleAtom*> onCanJoin;

    /// Raises `onCanJoin` when both atoms are free and close enough to join.
    void checkProximityTo(SingleAtom& other);
};

} // namespace zolt
