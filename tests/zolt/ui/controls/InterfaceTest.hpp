#pragma once

#include "driver/RoomPlayer.hpp"
#include "platform/text/TextField.hpp"
#include "zolt/GameTest.hpp"
#include "zolt/ui/controls/HalvidCtrl.hpp"
#include "zolt/ui/controls/HudCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"

namespace tests {

/// The fixture of a test of the controls around the room.
class InterfaceTest : public GameTest {
protected:
    static zolt::GameplayScreen& screen() { return *zolt::GameplayScreen::instance(); }
    static zolt::HudCtrl& hud() { return screen().hudLayer(); }
    static std::string objective() {
        return hud().child<platform::TextField>("title_mc.objective_txt").text();
    }

    /// Null while the guide is not on screen.
    static zolt::HalvidCtrl* guide() {
        const auto& mounted = screen().intro->clip("mount_mc").children();
        if (!screen().intro->parent() || mounted.empty()) return nullptr;
        return dynamic_cast<zolt::HalvidCtrl*>(mounted.front().get());
    }

    void becomeTablet() { host.options().info.playerType = "Desktop"; }

    void skipGuide() { tools::RoomPlayer(game, screen()).skipGuide(); }

    void awaitGuideGone() {
        game.waitUntil("the guide to leave", [] { return !guide(); });
    }

    /// The ids of the voice-overs that have been started.
    std::vector<std::string> spoken() const {
        constexpr std::string_view FOLDER = "audio/vo/";
        std::vector<std::string> ids;
        for (const std::string& sound : game.sounds)
            if (sound.starts_with(FOLDER)) ids.push_back(sound.substr(FOLDER.size()));
        return ids;
    }
};

} // namespace tests
