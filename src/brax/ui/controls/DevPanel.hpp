#pragma once

#include "brax/ui/GuiControl.hpp"

namespace platform {
class KeyboardEvent;
class Profiler;
} // namespace platform

namespace brax {

class DevConsoleLogger;
class PlatformInfoCtrl;

/// The developer's overlays and their keys: Ctrl with C or Enter toggles the console, with P the platform
/// information, with R the profiler. It is inert off the stage. Its art is the library "ui/DevPanel".
class DevPanel : public GuiControl {
public:
    /// Whether the information shows when the panel arrives on the stage.
    void setShowPlatformInfo(bool show) { mShowPlatformInfoCtrl = show; }
    /// Whether it was showing.
    bool hidePlatformInfo();
    void showPlatformInfo();
    /// Fails off the stage.
    void showProfiler();
    void showConsole();

    void dispose() override;

protected:
    void setUp() override;

    Ref<PlatformInfoCtrl> mPlatformInfoCtrl;
    Ref<platform::Profiler> mProfiler;
    Ref<DevConsoleLogger> mConsoleLogger;
    bool mShowPlatformInfoCtrl = true;

private:
    void onAddedToStage();
    void onRemovedFromStage();
    void onKeyUp(const platform::KeyboardEvent& event);
    void toggleConsole();
};

} // namespace brax
