/*
 * Loads levels by name and introduces them to the player. loadLevelByName fetches the text and
 * passes it to onLoadComplete, which resets the per-level state and builds the room.
 * introduceLevel comes afterwards and either shows a guide panel on tutorial levels or announces
 * the objectives directly. The panel and the announcements are looked up by mCurrLevelName, so a
 * level has to be loaded before it is introduced.
 */
#include "brax/display/DisplayUtils.hpp"
#include "platform/data/Strings.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/controllers/playerMovement/KeyboardMovement.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/ui/controls/HalvidCtrl.hpp"
#include "zolt/ui/controls/HudCtrl.hpp"
#include "zolt/ui/minigames/flammability/FlamMinigameCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/utils/RoomArt.hpp"
#include "zolt/utils/VoiceOver.hpp"

namespace zolt {

namespace {

/// "1ID" for "tut_1ID".
std::string halvidIDOf(const std::string& levelName) {
    // Cuts four characters without looking at them. The min keeps substr from throwing on a
    // shorter name, which gives an empty string instead.
    return levelName.substr(std::min(levelName.size(), std::string_view("tut_").size()));
}

} // namespace

brax::List<std::string> GameplayScreen::parseSequence(std::string_view text) {
    brax::List<std::string> names;
    // Carriage returns count as line breaks too, so "a, b\r\nc" yields a, b and c. The empty piece
    // between \r and \n is dropped below, while repeated names are kept.
    for (const std::string& line : platform::split(platform::replaceEach(text, "\r", "\n"), "\n"))
        for (const std::string& name : platform::split(line, ","))
            if (const auto trimmedName = platform::trimmed(name); !trimmedName.empty())
                names.add(std::string(trimmedName));
    return names;
}

bool GameplayScreen::isEarlyLevel(std::string_view name) {
    return name == "tut_1ID" || name == "2ID" || name == "tut_3ID";
}

bool GameplayScreen::isOnTutorial() const {
    return !mLevelSequence.isEmpty() && Zirez::instance()->isOnTutorial();
}

void GameplayScreen::openLevel(const std::string& name) {
    loadLevelByName(name);
    introduceLevel(GuideCue::FIRST_LEVEL);
}

void GameplayScreen::loadLevelByName(const std::string& name) {
    auto levelString = brax::ContentManager::getContent<std::string>("data/levels/" + name);
    mCurrLevelName = Zirez::instance()->currLevelName = name;
    onLoadComplete(std::move(levelString));
}

void GameplayScreen::onLoadComplete(std::string levelString) {
    // The value 1 marks a first attempt, which is what lets onFaderOff introduce the level.
    // rebuild() counts it up, so a retry after a hurt is not introduced again.
    GameData::attemptNum = 1;
    FlamMinigameCtrl::COMPLETED = false;
    hudLayer().setLevelText("Level " + std::to_string(sequenceIDX + 1));
    hudLayer().clearObjText();
    parseLevelString(std::move(levelString), Floor::NEW);
    if (!isOnTutorial()) return;
    VoiceOver::stop();
    // The intro opens without a panel here; showGuide fills it later, after a won level not before
    // the fader has lifted.
    openIntro();
}

void GameplayScreen::introduceLevel(GuideCue cue) {
    if (isOnTutorial())
        showGuide(cue);
    else
        playVO();
}

void GameplayScreen::openIntro() {
    halvidLayer().addChild(intro);
    intro->playFrom("toOn");
    // A tutorial level comes through here on loading and again from showGuide, so an earlier panel
    // must go before the next is mounted.
    brax::DisplayUtils::removeAllChildren(intro->clip("mount_mc"));
    if (keyboardMovement) keyboardMovement->pause();
}

void GameplayScreen::showGuide(GuideCue cue) {
    const std::string halvidID = halvidIDOf(mCurrLevelName);
    const bool mobile = Zirez::instance()->isMobile();
    // On mobile, "tut_1ID" as the first level takes panel "HalvidL1IDMobile" and voice
    // "tutMobile_1ID", but reached as the next level it takes the ordinary ones. "tut_3ID" keeps
    // panel "HalvidL3ID" and changes just its voice, except on a restart.
    const bool tabletPages = mobile && halvidID == "1ID" && cue != GuideCue::NEXT_LEVEL;
    const bool tabletVoice = tabletPages || (mobile && halvidID == "3ID" && cue != GuideCue::RESTART);

    const auto panel = RoomArt::ofScreen<HalvidCtrl>("HalvidL" + halvidID + (tabletPages ? "Mobile" : ""));
    openIntro();
    HalvidCtrl::DoneCallback onDone;
    // On a restart the callback stays empty, so the objective is not announced a second time.
    if (cue != GuideCue::RESTART) onDone = {this, &GameplayScreen::onHalvidDone};
    panel->init(tabletVoice ? "tutMobile_" + halvidID : mCurrLevelName, onDone);
    if (halvidID == "3ID") panel->setMobileText();
    intro->clip("mount_mc").addChild(panel);
    panel->setParent();
}

void GameplayScreen::onHalvidDone(const std::string& voiceOver) {
    if (const auto objective = GameData::levelData->getValue(voiceOver)) announce(*objective);
}

void GameplayScreen::playVO() {
    for (const auto& [id, record] : *GameData::levelData) {
        // The type need only contain "objective", and a level with several such records has each
        // of them announced in turn.
        if (record->fileID == mCurrLevelName && record->typeName.find("objective") != std::string::npos)
            announce(*record);
    }
}

void GameplayScreen::announce(const LevelData& objective) {
    hudLayer().showObjText(objective.text);
    VoiceOver::play(objective.vo);
}

} // namespace zolt
