/*
 * Reports the program's path and a version line, both read from the current runtime each time the
 * command is typed; `ReportPlugin` does the printing.
 */
#pragma once

#include <fmt/format.h>

#include "platform/console/plugins/ReportPlugin.hpp"
#include "platform/runtime/Runtime.hpp"

namespace platform {

/// Adds "productInfo".
class ProductInfoPlugin final : public ReportPlugin {
public:
    ProductInfoPlugin() : ReportPlugin("productInfo", "Print the program's file and version") {}

private:
    std::vector<std::string> report() const override {
        // With `isDebugger` set and a version of 1.2, the second line begins "Version: Debug 1.2".
        const SystemInfo info = Runtime::current().info();
        return {
            "Program: " + Runtime::current().host().programFile().string(),
            fmt::format("Version: {}{}, {}", info.isDebugger ? "Debug " : "", info.version, info.playerType)};
    }
};

} // namespace platform
