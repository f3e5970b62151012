#pragma once

#include <deque>

#include "platform/display/Stage.hpp"
#include "platform/geom/Point.hpp"
#include "platform/hosts/desktop/ChildProcess.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/render/PixelRect.hpp"
#include "support/Paths.hpp"

namespace tests {

/// An X server of the test's own, with one screen. By default the game's window just fills it.
class XServer {
public:
    /// Returns once it takes clients.
    explicit XServer(int width = platform::Stage::AUTHORED_WIDTH,
                     int height = platform::Stage::AUTHORED_HEIGHT);

    /// The value for `DISPLAY`.
    const std::string& display() const { return mDisplay; }
    /// What the screen shows now.
    platform::Bitmap picture() const;

    /// Starts xdotool with these words, and does not wait for it.
    void xdotool(const std::string& words);
    void click(platform::Point point);
    /// Says, as a desktop with panels does, that windows are to keep to that part of the screen. Returns once
    /// it is said.
    void leaveFree(const platform::PixelRect& area);

private:
    int mWidth;
    int mHeight;
    TempFolder mFolder;
    platform::ChildProcess mServer;
    std::string mDisplay;
    std::deque<platform::ChildProcess> mTools;
};

} // namespace tests
