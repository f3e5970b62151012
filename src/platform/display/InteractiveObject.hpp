#pragma once

#include "platform/display/DisplayObject.hpp"

namespace platform {

/// A display object that can be the target of mouse, keyboard and focus events.
class InteractiveObject : public DisplayObject {
public:
    /// When off, the pointer passes through its own shape to whatever lies behind.
    bool mouseEnabled() const { return mMouseEnabled; }
    void setMouseEnabled(bool enabled) {
        if (std::exchange(mMouseEnabled, enabled) != enabled) invalidate();
    }

    /// Whether the Tab key can bring the focus here.
    bool tabEnabled = false;
    /// Its place in the tab order; objects without one follow in the order of the tree.
    std::optional<int> tabIndex;
    /// Whether a frame shows around it when the Tab key has given it the focus.
    bool focusRect = true;

private:
    bool mMouseEnabled = true;
};

} // namespace platform
