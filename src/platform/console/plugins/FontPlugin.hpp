/*
 * Reports the font family and its folder in a single line, which `ReportPlugin` prints when the
 * command is typed.
 */
#pragma once

#include <fmt/format.h>

#include "platform/console/plugins/ReportPlugin.hpp"
#include "platform/text/Fonts.hpp"

namespace platform {

/// Adds "fonts".
class FontPlugin final : public ReportPlugin {
public:
    FontPlugin() : ReportPlugin("fonts", "Print the typeface and where it is loaded from") {}

private:
    // The folder is asked for at each run and not stored.
    std::vector<std::string> report() const override {
        return {fmt::format("{}, medium and bold, from {}", Fonts::FAMILY, Fonts::folder().string())};
    }
};

} // namespace platform
