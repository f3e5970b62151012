/*
 * Puts the shared console, a profiler and a row of platform information over the program and
 * drives them by key. setUp prepares the console and registers for arrival and departure;
 * onAddedToStage makes the other two overlays and starts listening for keys on the stage, and
 * onRemovedFromStage ends the listening. Each key release goes through onKeyUp, which turns one
 * overlay on or off. Until the first arrival mPlatformInfoCtrl and mProfiler are null.
 */
#include "brax/ui/controls/DevPanel.hpp"

#include "brax/content/ContentManager.hpp"
#include "brax/diagnostics/DevConsoleLogger.hpp"
#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/diagnostics/consoleExt/ConsoleLogExporter.hpp"
#include "brax/diagnostics/consoleExt/InputMonitor.hpp"
#include "brax/io/KeyCodes.hpp"
#include "brax/ui/controls/PlatformInfoCtrl.hpp"
#include "platform/console/ConsoleView.hpp"
#include "platform/console/Profiler.hpp"
#include "platform/console/plugins/FontPlugin.hpp"
#include "platform/console/plugins/ProductInfoPlugin.hpp"
#include "platform/console/plugins/ScreenshotPlugin.hpp"
#include "platform/console/plugins/StagePlugin.hpp"
#include "platform/console/plugins/SystemInfoPlugin.hpp"
#include "platform/input/KeyboardEvent.hpp"

namespace brax {

using platform::Console;
using platform::Event;
using platform::KeyboardEvent;

void DevPanel::setUp() {
    GuiControl::setUp();
    setMouseEnabled(false);
    mConsoleLogger = make<DevConsoleLogger>();

    Console& console = Console::current();
    // Console::current() is shared, so a view that is already set is kept and not replaced.
    if (!console.view())
        console.setView(ContentManager::getContent<platform::ConsoleView>("ui/DevPanel(Console)"));
    console.plugins()
        .add<ConsoleLogExporter, InputMonitor, platform::FontPlugin, platform::ProductInfoPlugin,
             platform::ScreenshotPlugin, platform::StagePlugin, platform::SystemInfoPlugin>();

    addEventListener(Event::ADDED_TO_STAGE, this, &DevPanel::onAddedToStage);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &DevPanel::onRemovedFromStage);
}

void DevPanel::dispose() {
    GuiControl::dispose();
    mConsoleLogger->dispose();
}

bool DevPanel::hidePlatformInfo() {
    if (!mPlatformInfoCtrl || !mPlatformInfoCtrl->parent()) return false;
    mPlatformInfoCtrl->removeFromParent();
    return true;
}

void DevPanel::showPlatformInfo() {
    if (mPlatformInfoCtrl && !mPlatformInfoCtrl->parent()) addChild(mPlatformInfoCtrl);
}

void DevPanel::showProfiler() {
    Diagnostics::assertFatal(stage() != nullptr, "The developer panel is not on the stage.");
    stage()->addChild(mProfiler);
}

void DevPanel::showConsole() {
    Console::current().show();
}

void DevPanel::onAddedToStage() {
    mPlatformInfoCtrl = make<PlatformInfoCtrl>();
    const platform::Point corner =
        ContentManager::getContent<MovieClip>("ui/DevPanel(InfoCorner)")->clip("corner_mc").position();
    // Puts the right edge at the corner: with corner.x 800 and a width of 300, x is 500.
    mPlatformInfoCtrl->setPosition({corner.x - mPlatformInfoCtrl->width(), corner.y});
    mProfiler = ContentManager::getContent<platform::Profiler>("ui/DevPanel(Profiler)");
    if (mShowPlatformInfoCtrl) addChild(mPlatformInfoCtrl);
    addChild(Console::current().view());

    // The console lets no key bubble, so the panel hears them on their way down.
    stage()->addEventListener(KeyboardEvent::KEY_UP, this, &DevPanel::onKeyUp, platform::Listen::CAPTURE);
    // An event aimed at the stage itself has no capture phase, so this second listener catches
    // that case. It also hears bubbling events, which onKeyUp drops.
    stage()->addEventListener(KeyboardEvent::KEY_UP, this, &DevPanel::onKeyUp);
}

void DevPanel::onRemovedFromStage() {
    // The next arrival makes a new control and overwrites the pointer, so the old one has to leave
    // now or it would stay behind as a child.
    hidePlatformInfo();
    if (const auto& view = Console::current().view(); view->parent() == this) removeChild(*view);
    platform::Runtime::current().stage().removeEventListeners(this);
}

void DevPanel::onKeyUp(const KeyboardEvent& event) {
    // Without the phase test, a release heard during capture could be handled again as it bubbles,
    // and a toggle would undo itself.
    if (!event.ctrlKey || event.eventPhase() == platform::EventPhase::BUBBLING) return;
    switch (event.keyCode) {
        case KeyCodes::C:
        case KeyCodes::ENTER:
            return toggleConsole();
        case KeyCodes::P:
            if (!hidePlatformInfo()) showPlatformInfo();
            return;
        case KeyCodes::R:
            return mProfiler->parent() ? mProfiler->removeFromParent() : showProfiler();
    }
}

void DevPanel::toggleConsole() {
    Console& console = Console::current();
    console.view()->visible() ? console.hide() : console.show();
}

} // namespace brax
