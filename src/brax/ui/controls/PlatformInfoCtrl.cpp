/*
 * Lays out text fields side by side and fits a backing behind them. setUp collects the system
 * values and hands each to addLine, which places its field by the current width, so fields go in
 * from left to right and the backing last.
 */
#include "brax/ui/controls/PlatformInfoCtrl.hpp"

#include "brax/Program.hpp"
#include "brax/content/ContentManager.hpp"
#include "brax/vfs/VFS.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/text/TextField.hpp"

namespace brax {

namespace {
constexpr platform::TextFormat FORMAT{.size = 10,
                                      .color = 0xFFCC00,
                                      .align = platform::TextFormat::Align::CENTER,
                                      .verticalAlign = platform::TextFormat::VerticalAlign::MIDDLE,
                                      .wrap = false};
// One row, low enough for the strip above every screen's buttons and lines.
constexpr double FIELD_HEIGHT = 14;
constexpr double FIELD_MARGINS = 8;
constexpr double FIELD_GAP = 6;
} // namespace

void PlatformInfoCtrl::setUp() {
    GuiControl::setUp();
    setMouseInput(false);
    cacheAsBitmap = true;

    const platform::SystemInfo info = platform::Runtime::current().info();
    addLine("Operating System: " + info.os);
    addLine(std::string("Runtime: ") + (info.isDebugger ? "Debug " : "") + info.version);
    addLine("Environment: " + info.playerType);
    if (const auto build = VFS::root()->resolvePath(Program::BUILD_FILE); build->exists())
        addLine(build->isLoaded() ? "Build: #" + build->data().toString() : "");

    const auto backing = ContentManager::getContent<MovieClip>("ui/DevPanel(InfoBacking)");
    backing->setWidth(width());
    backing->setHeight(height());
    // Index 0 puts it behind the text. Added before the fields, it would count in numChildren()
    // and push the first one right.
    addChildAt(backing, 0);
}

void PlatformInfoCtrl::addLine(std::string text) {
    const auto field = make<platform::TextField>(0, FIELD_HEIGHT, FORMAT);
    field->setText(std::move(text));
    // The text must be set before it is measured: a textWidth() of 100 gives a box 108 wide, and a
    // row 108 wide puts the next field at 114.
    field->setBoxSize(field->textWidth() + FIELD_MARGINS, FIELD_HEIGHT);
    if (numChildren() > 0) field->setX(width() + FIELD_GAP);
    addChild(field);
}

} // namespace brax
