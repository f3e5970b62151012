#pragma once

#include "brax/struct/List.hpp"
#include "brax/ui/GuiControl.hpp"
#include "zolt/ui/minigames/flammability/SingleAtom.hpp"

namespace zolt {

/// A water molecule of the flammability minigame, which the player can split into its three atoms.
class Molecule : public brax::GuiControl {
public:
    /// Tells it from the molecules that atoms form, which cannot be split.
    static constexpr bool joined = true;

    bool isSplitting = false;
    /// Oxygen, first hydrogen, second hydrogen.
    brax::List<Ref<SingleAtom>> atoms;
    brax::Action<Molecule*> onRejoin;

    SingleAtom& oxygen() const { return *atoms.getAt(0); }
    SingleAtom& hydro1() const { return *atoms.getAt(1); }
    SingleAtom& hydro2() const { return *atoms.getAt(2); }

    /// Neither charging nor splitting.
    bool isAtRest() const { return currentFrame() <= 2; }
    /// Whether a press at this point of its parent is meant for it.
    bool isUnder(platform::Point point) const;

    void split();
    void rejoin();

protected:
    void setUp() override;

private:
    void adopt(std::string_view part, std::string_view type);
    void changeLook(std::string_view from, std::string_view to);
};

} // namespace zolt
