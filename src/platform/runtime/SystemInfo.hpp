#pragma once

#include <string>

namespace platform {

/// What the program can learn of the runtime and the machine.
struct SystemInfo {
    /// "StandAlone" in a window; "Desktop" is the installed tablet build.
    std::string playerType = "StandAlone";
    std::string version = "1.0.0";
    bool isDebugger = false;
    std::string os = "Linux";
    int screenWidth = 1920;
    int screenHeight = 1080;
    /// The format version of the program module.
    int moduleVersion = 1;
};

} // namespace platform
