#include "platform/hosts/desktop/WindowPlace.hpp"

#include <algorithm>

namespace platform {

PixelRect windowPlace(int width, int height, const PixelRect& usable, const FrameSize& frame) {
    const int roomWidth = std::max(1, usable.width - frame.left - frame.right);
    const int roomHeight = std::max(1, usable.height - frame.top - frame.bottom);
    int w = width;
    int h = height;
    // The tighter side fills its room, and the other is rounded down, so that it fits too.
    if (width > roomWidth || height > roomHeight) {
        if (roomWidth * height <= roomHeight * width) {
            w = roomWidth;
            h = std::max(1, roomWidth * height / width);
        } else {
            h = roomHeight;
            w = std::max(1, roomHeight * width / height);
        }
    }
    return {usable.x + frame.left + (roomWidth - w) / 2, usable.y + frame.top + (roomHeight - h) / 2, w, h};
}

} // namespace platform
