#pragma once

namespace brax {

/// Whether a button is at rest, held down or switched off.
enum class ButtonState { UP = 0, DOWN = 1, DISABLED = 3 };

/// Whether the pointer is over a button.
enum class ButtonSecondaryState { NONE = 0, OVER = 1 };

} // namespace brax
