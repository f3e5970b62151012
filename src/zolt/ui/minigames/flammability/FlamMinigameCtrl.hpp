#pragma once

#include "platform/runtime/Timer.hpp"
#include "zolt/ui/controls/RoomDialog.hpp"
#include "zolt/ui/minigames/flammability/Molecule.hpp"

namespace zolt {

/// The minigame that earns a flammable cube: split six water molecules and pair up their hydrogen atoms.
class FlamMinigameCtrl : public RoomDialog {
public:
    /// Something that floats in the arena. Its velocity is in units an update.
    template <class Clip>
    struct Floating {
        Ref<Clip> clip;
        platform::Point velocity;
    };

    static constexpr int WATER_MOLECULES = 6;
    static constexpr int ENERGY_OF_A_PAIR = 10;
    static constexpr int ENERGY_TO_WIN = WATER_MOLECULES * ENERGY_OF_A_PAIR;

    /// The next minigame opens with the guide.
    static inline bool FIRST_TIME = true;
    /// It has been won since the level was loaded.
    static inline bool COMPLETED = false;

    /// With whether it was won, when it has closed; never when it is dismissed.
    brax::Action<bool> onGameComplete;

    /// `root` is the clip in whose units the pointer is compared with the arena.
    void init(platform::Sprite& root);
    void update(brax::TimeSpan& dt) override;

    int energy() const { return mEnergy; }
    /// The water that is left, then what has formed.
    const std::vector<Floating<brax::GuiControl>>& molecules() const { return mMolecules; }
    const std::vector<Floating<SingleAtom>>& freeAtoms() const { return mFreeAtoms; }

protected:
    void setUp() override;
    void endActivity() override;
    void hasLeft(bool dismissed) override;

private:
    platform::MovieClip& arena() const { return clip("content_mc.arena_mc"); }
    /// Whether the info panel or the guide lies over the arena, which then holds still.
    bool isCovered() const;

    // The guide, the help and the end.
    void showGuide();
    void onHelp();
    void closeHelp();
    void onReplay();
    void onCancel();
    void checkForWin();
    void onWinEnd();

    // The pointer: FlamMinigameCtrlInput.cpp.
    void listenToArena();
    template <class Test>
    Molecule* waterUnderPointer(Test test) const;
    bool pointerIsInArena() const;
    void onArenaDown();
    void doMoleculeDown(Molecule& molecule);
    void onHoldComplete();
    void onAtomDown(SingleAtom& atom);
    void onMouseMove();
    void onMouseUp();
    void listenForPresses(SingleAtom& atom);
    void listenForRelease();
    void showEnergyCursor(bool shown);

    // The molecules and atoms: FlamMinigameCtrlArena.cpp.
    void addWater();
    void reallyDestroyMolecule(Molecule& molecule);
    void onMoleculeRejoin(Molecule* molecule);
    void moveEverything();
    void joinNeighbours();
    void onAtomsJoin(SingleAtom* a, SingleAtom* b);
    Ref<brax::GuiControl> formHydrogenGas();

    std::vector<Floating<brax::GuiControl>> mMolecules;
    std::vector<Floating<SingleAtom>> mFreeAtoms;
    /// The arena's own size, which leaves out whatever floats over its edge.
    platform::Rectangle mArenaBox;
    int mEnergy = 0;

    Weak<platform::Sprite> mRoot;
    Ref<platform::MovieClip> mEnergyCursor;
    Ref<Molecule> mChargingMolecule;
    Ref<SingleAtom> mDraggedAtom;
    Ref<platform::Timer> mHoldTimer;

    Weak<brax::GuiControl> mGuideOverlay;
    bool mWinHasBegun = false;
    /// The last pair formed under a cover: the win waits until it can be seen.
    bool mWinIsDue = false;
    bool mIsWon = false;
};

} // namespace zolt
