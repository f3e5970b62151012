/*
 * Fills the table of art classes, from which `AnimatedClip::clone` also takes its factory when a
 * clip has no symbol.
 */
#include "brax/ArtClasses.hpp"

#include "brax/ui/controls/ToggleButton.hpp"
#include "platform/art/ArtClasses.hpp"
#include "platform/console/ConsoleView.hpp"
#include "platform/console/Profiler.hpp"

namespace brax {

void registerArtClasses() {
    platform::ArtClasses::add<AnimatedClip, GuiControl, Button, ToggleButton>();
    platform::ArtClasses::add<platform::ConsoleView, platform::Profiler>();
}

} // namespace brax
