#pragma once

#include "platform/console/ConsolePlugin.hpp"

namespace platform {

/// Adds "screenshot", which saves the window's picture without the console.
class ScreenshotPlugin final : public ConsolePlugin {
public:
    void initialize(PluginManager& manager) override;
    std::string description() const override { return "Save the picture behind the console as a PNG file"; }
};

} // namespace platform
