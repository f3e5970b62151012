/*
 * Builds a one-unit square and a text line in setUp(), which show() relies on, and leaves the
 * sizes to layOut(), which stretches the square and moves the whole sprite on each frame.
 */
#include "ws/ui/controls/StatusBar.hpp"

#include "platform/display/Shape.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/text/TextField.hpp"

namespace ws {

using platform::Stage;

namespace {
constexpr double HEIGHT = 35;
constexpr double OVERHANG = 400;
constexpr const char* BLACK_SQUARE =
    R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="1" height="1"/></svg>)";
} // namespace

void StatusBar::setUp() {
    Sprite::setUp();
    setMouseInput(false);
    mStrip = make<platform::Shape>(
        make<platform::Drawing>("status bar", BLACK_SQUARE, platform::Rectangle{0, 0, 1, 1}));
    addChild(mStrip);

    mLine = make<platform::TextField>(OVERHANG, HEIGHT,
                                      platform::TextFormat{.size = 16, .color = 0xFFFFFF, .wrap = false});
    mLine->setAutoSize(true);
    mLine->setMatrix({1, 0, 0, 1, 100, 4});
    addChild(mLine);
}

void StatusBar::show(Stage& stage, const std::string& text) {
    mLine->setText(text);
    stage.addChild(refTo(this));
    // The stage changes its size with the window, and unannounced when the game takes over the scaling.
    addEventListener(platform::Event::ENTER_FRAME, this, &StatusBar::layOut);
    layOut();
}

const std::string& StatusBar::text() const {
    return mLine->text();
}

void StatusBar::layOut() {
    // Off the stage there is no size to read.
    if (!stage()) return;
    const platform::SystemInfo info = platform::Runtime::current().info();
    const bool isTablet = info.playerType == "Desktop";
    const double width = isTablet ? info.screenWidth : stage()->stageWidth();
    const double height = isTablet ? info.screenHeight : stage()->stageHeight();
    const double scale = std::min(width / Stage::AUTHORED_WIDTH, height / Stage::AUTHORED_HEIGHT);
    // Half the width left over beside the scaled art; the bar starts that far to the left, or at 0
    // outside the tablet case.
    const double offset = isTablet ? (width - Stage::AUTHORED_WIDTH * scale) / 2 * stage()->scaleX() : 0;

    // The extra 400 units still reach the right edge when the bar is shifted left by up to that
    // much.
    mStrip->setMatrix({width + OVERHANG, 0, 0, HEIGHT, 0, 0});
    // With a height of 800 the top is 600 - 17.5 = 582.5, which centres the strip on the
    // three-quarter line.
    setMatrix({1, 0, 0, 1, -offset, height * 3 / 4 - HEIGHT / 2});
}

} // namespace ws
