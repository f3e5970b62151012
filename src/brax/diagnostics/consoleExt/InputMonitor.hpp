#pragma once

#include "brax/Base.hpp"
#include "platform/console/ConsolePlugin.hpp"
#include "platform/events/Event.hpp"

namespace platform {
class Stage;
}

namespace brax {

/// The console plug-in that adds "monitorInput", which logs mouse and keyboard events as they pass the stage.
class InputMonitor : public platform::ConsolePlugin {
public:
    void initialize(platform::PluginManager& manager) override;
    void shutdown(platform::PluginManager& manager) override;
    std::string description() const override { return "Monitor mouse and keyboard input"; }

private:
    void monitorInput(bool mouse, bool keyboard);
    template <class EventClass>
    void listen(platform::Stage& stage, platform::EventType<EventClass> type);
    void logEvent(const platform::Event& event);

    platform::PluginManager* mManager = nullptr;
    /// Where it listens. The view may have left that stage since.
    Weak<platform::Stage> mStage;
};

} // namespace brax
