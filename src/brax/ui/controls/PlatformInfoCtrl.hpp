#pragma once

#include "brax/ui/GuiControl.hpp"

namespace brax {

/// A small row on the system, the runtime and the build, for the edge of a tester's screenshot.
class PlatformInfoCtrl : public GuiControl {
protected:
    void setUp() override;

private:
    void addLine(std::string text);
};

} // namespace brax
