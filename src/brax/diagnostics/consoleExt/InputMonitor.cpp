#include "brax/diagnostics/consoleExt/InputMonitor.hpp"

#include <fmt/format.h>

#include "brax/diagnostics/Logger.hpp"
#include "brax/display/DisplayUtils.hpp"
#include "platform/console/Console.hpp"
#include "platform/console/ConsoleView.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/MouseEvent.hpp"

namespace brax {

using platform::EventPhase;
using platform::KeyboardEvent;
using platform::MouseEvent;

void InputMonitor::initialize(platform::PluginManager& manager) {
    mManager = &manager;
    const auto monitor = [this](const platform::CommandLine& line) {
        monitorInput(line.boolean(0, true), line.boolean(1, true));
    };
    manager.console().createCommand("monitorInput", this, monitor, "Input",
                                    "monitorInput(mouse=true, keyboard=true)");
}

void InputMonitor::shutdown(platform::PluginManager& /*manager*/) {
    monitorInput(false, false);
    mManager = nullptr;
}

template <class EventClass>
void InputMonitor::listen(platform::Stage& stage, platform::EventType<EventClass> type) {
    stage.addEventListener(type, this, &InputMonitor::logEvent, platform::Listen::CAPTURE);
    stage.addEventListener(type, this, &InputMonitor::logEvent);
}

void InputMonitor::monitorInput(bool mouse, bool keyboard) {
    if (const auto before = mStage.lock()) before->removeEventListeners(this);
    platform::Stage* stage =
        mManager && mManager->console().view() ? mManager->console().view()->stage() : nullptr;
    if (!stage) return;

    mStage = refTo(stage);
    if (mouse)
        for (const auto type :
             {MouseEvent::MOUSE_UP, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT})
            listen(*stage, type);
    if (keyboard)
        for (const auto type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP}) listen(*stage, type);
}

void InputMonitor::logEvent(const platform::Event& event) {
    const char* phase = event.eventPhase() == EventPhase::CAPTURING  ? "capture"
                        : event.eventPhase() == EventPhase::BUBBLING ? "bubble"
                                                                     : "target";
    const auto& target = dynamic_cast<const platform::DisplayObject&>(*event.target());
    Logger::debug(
        fmt::format("{}({}) on {}", event.type(), phase, DisplayUtils::getDisplayObjectPath(target)),
        "INPUT");
}

} // namespace brax
