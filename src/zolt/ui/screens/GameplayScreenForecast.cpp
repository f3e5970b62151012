/*
 * Collects the pictures of art that the current room can call for and hands them to the stage as
 * one forecast. What goes in follows from the level name and from whether the room has burners or
 * dispensers, so this has to run after those lists are filled.
 */
#include "brax/content/ContentManager.hpp"
#include "platform/art/Definition.hpp"
#include "platform/art/Symbol.hpp"
#include "platform/display/Stage.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/ui/minigames/flammability/FlamMinigameCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"

namespace zolt {

void GameplayScreen::forecastArt() const {
    const auto forecast = std::make_shared<platform::Stage::Forecast>();
    forecast->parent = mContent;
    // Adds one symbol's pictures to the shared list, taking them from the given label. It captures
    // by reference, so it must not outlive this call.
    const auto expect = [&](std::string_view art, std::string_view label = "on") {
        const auto symbol = brax::ContentManager::getContent<platform::Definition>(art)->symbol();
        symbol->collectPictures(label, {}, forecast->pictures);
    };

    if (!isEarlyLevels()) {
        expect("ui/controls/Interactions[PhaseDiagramOverlay]");
        expect("ui/controls/Interactions[MessageOverlay]");
        expect("ui/screens/GameplayScreen[InfoOverlay]");
        expect("shared/Art[GasHolder]");
    }
    if (mBurners.count() > 0) {
        expect("shared/Art[Blaze]");
        expect("shared/Art[GasHolder]", "ignite");
    }
    if (dispensers.count() > 0) {
        expect("ui/controls/Interactions[FlamGame]");
        expect("ui/controls/Interactions[BaseMoleculeArt]");
        if (FlamMinigameCtrl::FIRST_TIME) expect("ui/screens/GameplayScreen[HalvidFlammabilityID]");
        expect("ui/controls/Interactions[FlammableSuccessOverlay]", "end");
    }
    // Replaces whatever forecast an earlier room left on the stage.
    Zirez::instance()->stage().forecast = forecast;
}

} // namespace zolt
