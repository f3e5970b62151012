#include "support/XServer.hpp"

#include <fmt/format.h>

#include <thread>

#include "platform/display/Stage.hpp"
#include "platform/io/Files.hpp"

namespace tests {

namespace {
constexpr int WIDTH = platform::Stage::AUTHORED_WIDTH;
constexpr int HEIGHT = platform::Stage::AUTHORED_HEIGHT;
} // namespace

XServer::XServer()
    : mServer({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", fmt::format("{}x{}x24", WIDTH, HEIGHT),
               "-fbdir", mFolder.path()}) {
    while (!mServer.output().ends_with('\n')) {
        if (mServer.poll()) throw std::runtime_error("Xvfb did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    mDisplay = fmt::format(":{}", std::stoi(mServer.output()));
}

platform::Bitmap XServer::picture() const {
    // The server keeps its screen in a file, with the pixels at the end.
    const std::string dump = platform::readFile(mFolder.path() / "Xvfb_screen0");
    constexpr std::size_t SIZE = WIDTH * HEIGHT * sizeof(platform::Pixel);
    platform::Bitmap screen(WIDTH, HEIGHT);
    dump.copy(reinterpret_cast<char*>(screen.view().pixels), SIZE, dump.size() - SIZE);
    return screen;
}

void XServer::xdotool(const std::string& words) {
    mTools.emplace_back(
        std::vector<std::string>{"env", "DISPLAY=" + mDisplay, "sh", "-c", "exec xdotool " + words});
}

void XServer::click(platform::Point point) {
    xdotool(fmt::format("mousemove {:.0f} {:.0f} click 1", point.x, point.y));
}

} // namespace tests
