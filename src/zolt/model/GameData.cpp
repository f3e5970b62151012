#include "zolt/model/GameData.hpp"

#include "brax/content/ContentManager.hpp"

namespace zolt {

void GameData::init() {
    using brax::ContentManager;
    tutText = ContentManager::getContent("data/tutorialText").to<brax::List<std::string>>();
    levelData = ContentManager::getContent("data/LevelData").to<brax::StringMap<Ref<LevelData>>>();
}

} // namespace zolt
