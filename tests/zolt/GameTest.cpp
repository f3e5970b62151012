/*
 * Wins the first level for tests that need real progress: once the guide is skipped and the room
 * rests, the walkthrough's actions are performed one after another.
 */
#include "zolt/GameTest.hpp"

#include "driver/RoomPlayer.hpp"
#include "platform/io/Files.hpp"
#include "support/Paths.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"

namespace tests {

void TestGame::playTheFirstLevelFromTheIntro() {
    skipCutscene();
    tools::RoomPlayer player(*this, awaitScreen<zolt::GameplayScreen>());
    player.skipGuide();
    player.awaitRest();
    for (const auto& action :
         player.actionsOf(platform::readFile(sourceFolder() / "tests/walkthroughs/tut_1ID.walk")))
        player.perform(action);
}

} // namespace tests
