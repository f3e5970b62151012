/*
 * Fills the platform's ArtClasses registry with the control types that art may name, in a single
 * function that takes no input and keeps no state of its own. launch() calls it before it makes
 * the preloader. A new control needs both its header above and an entry in one of the lists; a
 * type left out of the lists causes no compile error.
 */
#include "zolt/ArtClasses.hpp"

#include "brax/ArtClasses.hpp"
#include "platform/art/ArtClasses.hpp"
#include "zolt/levelEditor/controls/BaseGridTile.hpp"
#include "zolt/levelEditor/controls/ColorPanelCtrl.hpp"
#include "zolt/levelEditor/controls/DispenserPanelCtrl.hpp"
#include "zolt/levelEditor/controls/EditorHudCtrl.hpp"
#include "zolt/levelEditor/controls/InnerWallHoverCtrl.hpp"
#include "zolt/levelEditor/controls/WallArtCtrl.hpp"
#include "zolt/ui/controls/AvatarCtrl.hpp"
#include "zolt/ui/controls/BurnerCtrl.hpp"
#include "zolt/ui/controls/BurnieBlockCtrl.hpp"
#include "zolt/ui/controls/ConfirmationCtrl.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/CubeDispenserCtrl.hpp"
#include "zolt/ui/controls/CubeOverlay.hpp"
#include "zolt/ui/controls/CutSceneCtrl.hpp"
#include "zolt/ui/controls/FlameSwitchCtrl.hpp"
#include "zolt/ui/controls/HalvidCtrl.hpp"
#include "zolt/ui/controls/HudCtrl.hpp"
#include "zolt/ui/controls/LiquidHolderCtrl.hpp"
#include "zolt/ui/controls/PHSliderCtrl.hpp"
#include "zolt/ui/controls/PhaseCtrl.hpp"
#include "zolt/ui/controls/SaveNoticeCtrl.hpp"
#include "zolt/ui/controls/StateChangeGraph.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"
#include "zolt/ui/minigames/flammability/EnergeticMolecule.hpp"
#include "zolt/ui/minigames/flammability/FlamMinigameCtrl.hpp"
#include "zolt/ui/minigames/flammability/InertMolecule.hpp"

namespace zolt {

void registerArtClasses() {
    using platform::ArtClasses;

    // The qualifier is needed: a bare registerArtClasses() here would call this very function and
    // recurse without end.
    brax::registerArtClasses();

    // The screens around play
    ArtClasses::add<CutSceneCtrl>();

    // The room
    ArtClasses::add<TileCtrl, WallArtCtrl, AvatarCtrl, CubeCtrl, BurnieBlockCtrl, LiquidHolderCtrl>();
    // DispenserOverlay has no include under its own name; it comes in through one of the headers
    // above, so removing a header can break this line.
    ArtClasses::add<BurnerCtrl, FlameSwitchCtrl, CubeDispenserCtrl, DispenserOverlay>();

    // The in-level interface
    ArtClasses::add<ConfirmationCtrl, CubeOverlay, HalvidCtrl, HudCtrl>();

    // Over every screen
    ArtClasses::add<SaveNoticeCtrl>();

    // The phase dialog and the minigame
    ArtClasses::add<PhaseCtrl, StateChangeGraph, PHSliderCtrl, InfoPanel>();
    // Each type has an entry of its own, so Molecule does not stand in for EnergeticMolecule or
    // InertMolecule.
    ArtClasses::add<FlamMinigameCtrl, Molecule, SingleAtom, EnergeticMolecule, InertMolecule>();

    // The level editor
    ArtClasses::add<BaseGridTile, InnerWallHoverCtrl, EditorHudCtrl, ColorPanelCtrl, DispenserPanelCtrl>();
}

} // namespace zolt
