#include "zolt/model/GameData.hpp"

#include "brax/content/ContentManager.hpp"
#include "platform/data/ClassBuilder.hpp"

namespace zolt {

void GameData::init() {
    using brax::ContentManager;
    // Only the catalog and the data name this class, so nothing else would link its description in.
    platform::Classes::add<LevelData>();
    // A game that was disposed in the middle of a level has left them set.
    COUPLE_MODE_ON = CONFIGURE_MODE = false;
    uncoverAll();
    tutText = ContentManager::getContent("data/tutorialText").to<brax::List<std::string>>();
    levelData = ContentManager::getContent("data/LevelData").to<brax::StringMap<Ref<LevelData>>>();
}

} // namespace zolt
