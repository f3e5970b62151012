#pragma once

#include <deque>

#include "platform/geom/Point.hpp"
#include "platform/hosts/desktop/ChildProcess.hpp"
#include "platform/render/Bitmap.hpp"
#include "support/Paths.hpp"

namespace tests {

/// An X server of the test's own, whose screen the game's window just fills.
class XServer {
public:
    /// Returns once it takes clients.
    XServer();

    /// The value for `DISPLAY`.
    const std::string& display() const { return mDisplay; }
    /// What the screen shows now.
    platform::Bitmap picture() const;

    /// Starts xdotool with these words, and does not wait for it.
    void xdotool(const std::string& words);
    void click(platform::Point point);

private:
    TempFolder mFolder;
    platform::ChildProcess mServer;
    std::string mDisplay;
    std::deque<platform::ChildProcess> mTools;
};

} // namespace tests
