#pragma once

#include "platform/display/Sprite.hpp"

namespace brax {

/// The container whose children a `SpriteRenderer` decides anew on every frame.
class DynamicSprite : public platform::Sprite {};

} // namespace brax
