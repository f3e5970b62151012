#pragma once

#include "platform/render/PixelRect.hpp"

namespace platform {

/// How far the frame that the window manager draws around a window reaches beyond it on each side.
struct FrameSize {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    friend bool operator==(const FrameSize&, const FrameSize&) = default;
};

/// Where a new window that wants to be `width` by `height` opens, inside `usable`, the part of its screen
/// that panels and docks leave free: centred at that size if it fits there with its frame, and otherwise at
/// the largest size of the same proportions that does. It is the rectangle inside the frame.
PixelRect windowPlace(int width, int height, const PixelRect& usable, const FrameSize& frame = {});

} // namespace platform
