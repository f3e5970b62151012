/*
 * Hides the console's view for the moment, renders the stage at the window's size and passes the
 * PNG to a save dialog under a name made from the current time.
 */
#include "platform/console/plugins/ScreenshotPlugin.hpp"

#include <fmt/format.h>

#include "platform/console/Console.hpp"
#include "platform/console/ConsoleView.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/io/FileDialog.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Timer.hpp"

namespace platform {

namespace {

void saveScreenshot(ConsoleView* view) {
    const bool hidesView = view && view->visible();
    if (hidesView) view->setVisible(false);
    // Runs on every way out, so the view comes back even if rendering or saving throws.
    // `setVisible` is used because `hide` would also take the focus from the input.
    const ScopeExit showAgain([&] {
        if (hidesView) view->setVisible(true);
    });

    const Stage& stage = Runtime::current().stage();
    make<FileDialog>()->save(Renderer::snapshot(stage, stage.windowWidth(), stage.windowHeight()).toPng(),
                             fmt::format("Screenshot_{:.0f}.png", getEpochTime()));
}

} // namespace

void ScreenshotPlugin::initialize(PluginManager& manager) {
    // The view is fetched when the command runs, so one set after `initialize` is hidden too;
    // without one, the pointer is null.
    const auto save = [&manager] { saveScreenshot(manager.console().view().get()); };
    manager.console().createCommand("screenshot", this, save, "Stage", description());
}

} // namespace platform
