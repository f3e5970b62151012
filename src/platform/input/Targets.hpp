#pragma once

#include "platform/display/Stage.hpp"

namespace platform {

/// The topmost object that takes the pointer at a point of the stage, or else the stage. A drawing counts as
/// its parent.
InteractiveObject& pointerTarget(Stage& stage, Point point);

/// The objects that the Tab key visits, in order. What the user cannot see, or could not click because it is
/// switched off or lies under a panel, is left out.
std::vector<InteractiveObject*> tabStops(Stage& stage);

/// False for a disabled clip.
bool isEnabled(const InteractiveObject& object);

} // namespace platform
