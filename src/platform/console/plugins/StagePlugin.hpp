#pragma once

#include "platform/console/ConsolePlugin.hpp"

namespace platform {

/// Adds "stageInfo", "displayTree" and "frameRate".
class StagePlugin final : public ConsolePlugin {
public:
    void initialize(PluginManager& manager) override;
    std::string description() const override { return "Look into the stage and set its frame rate"; }
};

} // namespace platform
