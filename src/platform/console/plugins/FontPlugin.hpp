#pragma once

#include "platform/console/plugins/ReportPlugin.hpp"
#include "platform/text/Fonts.hpp"

namespace platform {

/// Adds "fonts".
class FontPlugin final : public ReportPlugin {
public:
    FontPlugin() : ReportPlugin("fonts", "Print the typeface and where it is loaded from") {}

private:
    std::vector<std::string> report() const override {
        return {std::string(Fonts::FAMILY) + ", medium and bold, from " + Fonts::folder().string()};
    }
};

} // namespace platform
