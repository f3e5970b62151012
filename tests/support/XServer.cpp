/*
 * Starts Xvfb as a child process, reads its screen from the file it keeps in `mFolder`, and drives
 * it with command line tools aimed at its display.
 */
#include "support/XServer.hpp"

#include <fmt/format.h>

#include <thread>

#include "platform/io/Files.hpp"

namespace tests {

XServer::XServer(int width, int height)
    : mWidth(width),
      mHeight(height),
      mServer({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", fmt::format("{}x{}x24", width, height),
               "-fbdir", mFolder.path()}) {
    // `-displayfd 1` makes the server write its display number to standard output once it is
    // ready. Waiting for the line's end keeps `stoi` from reading half a number.
    while (!mServer.output().ends_with('\n')) {
        if (mServer.poll()) throw std::runtime_error("Xvfb did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    mDisplay = fmt::format(":{}", std::stoi(mServer.output()));
}

platform::Bitmap XServer::picture() const {
    // The server keeps its screen in a file, with the pixels at the end.
    const std::string dump = platform::readFile(mFolder.path() / "Xvfb_screen0");
    const std::size_t size = std::size_t{sizeof(platform::Pixel)} * mWidth * mHeight;
    platform::Bitmap screen(mWidth, mHeight);
    // Counting back from the end skips the header, whatever its length.
    dump.copy(reinterpret_cast<char*>(screen.view().pixels), size, dump.size() - size);
    return screen;
}

// A shell splits the words, so its quoting rules apply, and `exec` puts xdotool in the shell's
// place, so the child process is the tool itself.
void XServer::xdotool(const std::string& words) {
    mTools.emplace_back(
        std::vector<std::string>{"env", "DISPLAY=" + mDisplay, "sh", "-c", "exec xdotool " + words});
}

void XServer::leaveFree(const platform::PixelRect& area) {
    platform::ChildProcess xprop({"env", "DISPLAY=" + mDisplay, "xprop", "-root", "-f", "_NET_WORKAREA",
                                  "32c", "-set", "_NET_WORKAREA",
                                  fmt::format("{},{},{},{}", area.x, area.y, area.width, area.height)});
    while (!xprop.poll()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (xprop.exitCode() != 0) throw std::runtime_error("xprop failed: " + xprop.output());
}

void XServer::click(platform::Point point) {
    xdotool(fmt::format("mousemove {:.0f} {:.0f} click 1", point.x, point.y));
}

} // namespace tests
