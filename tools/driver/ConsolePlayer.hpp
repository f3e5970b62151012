#pragma once

#include <cctype>

#include "brax/io/KeyCodes.hpp"
#include "driver/GameDriver.hpp"

namespace tools {

/// Works the developer panel from the keyboard.
class ConsolePlayer {
public:
    explicit ConsolePlayer(GameDriver& driver) : mHost(driver.host()) {}

    void toggleConsole() { tapWithCtrl(brax::KeyCodes::ENTER); }
    void togglePlatformInfo() { tapWithCtrl(brax::KeyCodes::P); }
    void toggleProfiler() { tapWithCtrl(brax::KeyCodes::R); }

    /// As a keyboard does: each character comes between the press and the release of its key, a frame apart.
    void type(std::string_view text) {
        for (const char character : text) {
            const int keyCode = std::isalnum(character) || character == ' ' ? std::toupper(character) : 0;
            mHost.pressKey(keyCode);
            mHost.type({&character, 1});
            mHost.runFrames(1);
            mHost.releaseKey(keyCode);
        }
    }

    void run(std::string_view line) {
        type(line);
        mHost.tapKey(brax::KeyCodes::ENTER);
        mHost.runFrames(1);
    }

private:
    void tapWithCtrl(int keyCode) { mHost.tapKey(keyCode, {.ctrlKey = true}); }

    platform::HeadlessHost& mHost;
};

} // namespace tools
