/*
 * Supplies the text lines of one console report, built from the runtime's system information, the
 * process's memory use and the count of live objects.
 */
#pragma once

#include <fmt/format.h>

#include "platform/console/plugins/ReportPlugin.hpp"
#include "platform/runtime/ProcessUsage.hpp"
#include "platform/runtime/Runtime.hpp"

namespace platform {

/// Adds "systemInfo".
class SystemInfoPlugin final : public ReportPlugin {
public:
    SystemInfoPlugin() : ReportPlugin("systemInfo", "Print the system, its screen and the memory in use") {}

private:
    std::vector<std::string> report() const override {
        const SystemInfo info = Runtime::current().info();
        // Nothing is kept between calls, so two reports can be compared to see growth.
        return {
            fmt::format("System: {}, with a screen of {} x {}", info.os, info.screenWidth, info.screenHeight),
            fmt::format("Memory: {:.0f} MB, {} objects", residentMegabytes(), Object::liveCount())};
    }
};

} // namespace platform
