#pragma once

#include "zolt/GameTest.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"

namespace tests {

/// A corridor with a dispenser, the avatar and a cube, for the dialogs that open over a room.
class DialogTest : public GameTest {
protected:
    static constexpr const char* CORRIDOR =
        "TileFloor_0_0_0_floor_0_0;TileFloor_1_0_0_floor_70_0;TileFloor_2_0_0_floor_140_0;"
        "CubeDispenserArt_0_0_5_dispenser_0_0_2;CharacterProtag_1_0_4_avatar_70_0;TheCube_2_0_5_cube_140_0";

    brax::SoundThread& voice() { return game.zirez().videDozadIduvura().vo_st(); }
    long timesPlayed(const std::string& sound) const { return std::ranges::count(game.sounds, sound); }

    /// Clicks a button as the Enter key does, which needs no way through for the pointer.
    void pressWithKey(platform::MovieClip& button) {
        game.stage().setFocus(&button);
        host.tapKey(13);
    }

    zolt::GameplayScreen& room = game.openLevelText(CORRIDOR);
};

} // namespace tests
