#include <gmock/gmock.h>

#include "platform/hosts/desktop/WindowPlace.hpp"

namespace platform {
namespace {

struct Screen {
    const char* name;
    PixelRect usable;
    FrameSize frame;
    PixelRect window;
};

TEST(WindowPlace, OpensAtItsSizeWhereThatFitsAndOtherwiseAtTheLargestOfItsProportionsWhollyOnTheScreen) {
    const Screen screens[] = {
        {"a full HD screen", {0, 0, 1920, 1080}, {}, {490, 220, 940, 640}},
        {"a screen that it just fills", {0, 0, 940, 640}, {}, {0, 0, 940, 640}},
        {"a projector of 800x600", {0, 0, 800, 600}, {}, {0, 28, 800, 544}},
        {"a netbook of 1024x600", {0, 0, 1024, 600}, {}, {71, 0, 881, 600}},
        {"800x600 below a panel of 28 pixels", {0, 28, 800, 572}, {}, {0, 42, 800, 544}},
        {"1024x600 below a panel, with a frame", {0, 28, 1024, 572}, {30, 2, 2, 2}, {115, 58, 793, 540}},
        {"a second monitor, right of the first", {1920, 0, 1366, 768}, {}, {2133, 64, 940, 640}},
    };
    for (const Screen& screen : screens) {
        const PixelRect window = windowPlace(940, 640, screen.usable, screen.frame);
        EXPECT_EQ(window, screen.window) << screen.name << ": " << window.x << "," << window.y << " "
                                         << window.width << "x" << window.height;
        const FrameSize& frame = screen.frame;
        EXPECT_TRUE(screen.usable.contains({window.x - frame.left, window.y - frame.top,
                                            window.width + frame.left + frame.right,
                                            window.height + frame.top + frame.bottom}))
            << screen.name;
    }
}

} // namespace
} // namespace platform
