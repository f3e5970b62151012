#include "zolt/ArtClasses.hpp"

#include "brax/ArtClasses.hpp"
#include "platform/art/ArtClasses.hpp"
#include "zolt/ui/controls/ConfirmationCtrl.hpp"
#include "zolt/ui/controls/CubeOverlay.hpp"
#include "zolt/ui/controls/CutSceneCtrl.hpp"
#include "zolt/ui/controls/HalvidCtrl.hpp"
#include "zolt/ui/controls/HudCtrl.hpp"

namespace zolt {

void registerArtClasses() {
    using platform::ArtClasses;

    brax::registerArtClasses();

    // The screens around play
    ArtClasses::add<CutSceneCtrl>();

    // The room

    // The in-level interface
    ArtClasses::add<ConfirmationCtrl, CubeOverlay, HalvidCtrl, HudCtrl>();

    // The phase dialog and the minigame

    // The level editor
}

} // namespace zolt
