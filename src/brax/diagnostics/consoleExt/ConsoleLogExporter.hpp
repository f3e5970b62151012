#pragma once

#include "platform/console/plugins/LogFilePlugin.hpp"

namespace platform {
class CommandLine;
}

namespace brax {

/// The console plug-in that adds "saveLog", which offers the log of the run as a text or an XML file.
class ConsoleLogExporter : public platform::LogFilePlugin {
public:
    void initialize(platform::PluginManager& manager) override;
    void shutdown(platform::PluginManager& manager) override;

    /// A line with the date, then one for each message; empty for no messages.
    static std::string buildText(std::span<const platform::ConsoleMessage> messages);

private:
    void saveLog(const platform::CommandLine& line);

    platform::PluginManager* mManager = nullptr;
};

} // namespace brax
