#pragma once

#include "platform/runtime/Runtime.hpp"

namespace platform {

/// How the window presents itself.
struct WindowOptions {
    std::string title = "Zolt";
    /// An SVG file in the program's folder. Without it the window has the desktop's default icon.
    std::string iconFile = "zolt.svg";
};

/// Opens the window, calls `start` to put the program on the stage, and runs until the window is closed, a
/// signal asks for the end or the program quits. Gives the exit code. An error in `start` is fatal.
int runOnDesktop(const std::function<void(Runtime&)>& start, const WindowOptions& options = {});

} // namespace platform
