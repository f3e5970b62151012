#include "brax/ArtClasses.hpp"

#include "brax/ui/controls/ToggleButton.hpp"
#include "platform/art/ArtClasses.hpp"

namespace brax {

void registerArtClasses() {
    platform::ArtClasses::add<AnimatedClip, GuiControl, Button, ToggleButton>();
}

} // namespace brax
