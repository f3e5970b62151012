#pragma once

#include "driver/DialogPlayer.hpp"
#include "zolt/ui/minigames/flammability/FlamMinigameCtrl.hpp"

namespace zolt {
class HalvidCtrl;
}

namespace tools {

/// Plays the flammability minigame that a dispenser has opened.
class MinigamePlayer : public DialogPlayer<zolt::FlamMinigameCtrl> {
public:
    using DialogPlayer::DialogPlayer;

    /// The whole game; returns when it has closed.
    void win();

    /// Null unless the guide shows.
    zolt::HalvidCtrl* guide() const;
    /// Does nothing unless the guide shows.
    void skipGuide();
    /// Splits and pairs until the energy is at least this.
    void gatherEnergy(int energy);
    /// Presses a water molecule until it splits, and goes on holding the hydrogen atom that comes free.
    void splitWater();

    /// Null when none is left.
    zolt::Molecule* firstWater() const;
    std::vector<Ref<zolt::SingleAtom>> freeAtoms(std::string_view type) const;
    /// Moves the pointer to where something in the arena is now.
    void pointAt(const platform::DisplayObject& object);

private:
    void dragTogether(const zolt::SingleAtom& held, const zolt::SingleAtom& other);
};

} // namespace tools
