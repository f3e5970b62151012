#pragma once

#include <span>

#include "platform/console/ConsoleMessage.hpp"
#include "platform/console/ConsolePlugin.hpp"

namespace platform {

/// Adds "saveXmlLog", which saves the log of the run in the log4j XML layout.
class LogFilePlugin : public ConsolePlugin {
public:
    static constexpr const char* GROUP = "Logging";

    void initialize(PluginManager& manager) override;
    std::string description() const override { return "Save the console's log to a file"; }

    /// Well-formed whatever the messages hold: what XML cannot carry becomes U+FFFD.
    static std::string buildXml(std::span<const ConsoleMessage> messages);
};

} // namespace platform
