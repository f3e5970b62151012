/*
 * Lets a developer open the level editor or play a level or a sequence of levels from a file. Both
 * load buttons go through askForFile, which fills fileToLoad and then calls the matching
 * completion handler. The handlers check the content in full before they change any game state, so
 * a refused file leaves the current room and sequence as they were. An accepted one turns progress
 * recording off.
 */
#include <cctype>

#include "brax/content/ContentManager.hpp"
#include "brax/diagnostics/Logger.hpp"
#include "brax/ui/screen/ScreenManager.hpp"
#include "brax/vfs/VirtualFile.hpp"
#include "platform/data/Strings.hpp"
#include "platform/runtime/Runtime.hpp"
#include "zolt/Edition.hpp"
#include "zolt/levelEditor/LevelEditorScreen.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/ui/controls/HudCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/utils/FilePicker.hpp"
#include "zolt/utils/VoiceOver.hpp"

namespace zolt {

using platform::MouseEvent;

namespace {

/// Only a plain name counts: a content id could also be a path or a search pattern.
bool isLevelName(const std::string& name) {
    // The parameter is unsigned because isalnum is undefined for negative values, which a plain
    // char can hold for letters outside ASCII.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '-'; };
    // The empty name needs its own test, since all_of is true for an empty range.
    if (name.empty() || !std::ranges::all_of(name, isPlain)) return false;
    const auto file = brax::ContentManager::getFile("data/levels/" + name);
    // The name must match exactly: a file whose name differs only in case does not count.
    return file && file->baseName() == name;
}

/// Short enough for the objective line, with the end of the message after it.
std::string inQuotes(std::string_view name) {
    constexpr std::size_t LONGEST = 32;
    return "\"" + platform::shortened(name, LONGEST) + "\"";
}

/// Text editors end a file with a line break, which would become a part of its last field.
std::string contentOf(const platform::FileDialog& file) {
    return std::string(platform::trimmed(file.text()));
}

} // namespace

void GameplayScreen::wireDeveloperBar() {
    // The edition decides only whether the bar is visible; the listeners are added either way.
    editorHud().setVisible(Edition::current.developer);
    editBtn().addEventListener(MouseEvent::CLICK, this, &GameplayScreen::onEdit);
    loadBtn().addEventListener(MouseEvent::CLICK, this, &GameplayScreen::onLoadLevel);
    loadSeqBtn().addEventListener(MouseEvent::CLICK, this, &GameplayScreen::loadSequence);
}

void GameplayScreen::onEdit() {
    // One editor at a time, and only while this screen belongs to a screen manager that can show
    // it.
    if (levelEditorScreen || !screenManager()) return;
    levelEditorScreen = make<LevelEditorScreen>();
    screenManager()->addScreen(levelEditorScreen);
}

// The handler takes no argument and reads fileToLoad instead. A failure to read the file goes to
// the host as an error, while content that was read but turned down goes through refuseFile to the
// objective line.
void GameplayScreen::askForFile(const platform::FileFilter& filter, FileHandler onLoaded) {
    FilePicker::open(
        this, fileToLoad, filter, [this, onLoaded] { (this->*onLoaded)(); },
        [](const std::string& reason) { platform::Runtime::current().host().showError(reason); });
}

void GameplayScreen::refuseFile(const std::string& reason) {
    brax::Logger::warn("Refused " + fileToLoad->name() + ". " + reason, LOG_TAG);
    hudLayer().showObjText(reason);
}

void GameplayScreen::onLoadLevel() {
    askForFile(FilePicker::LEVELS, &GameplayScreen::fileLoadComplete);
}

void GameplayScreen::fileLoadComplete() {
    std::string levelString = contentOf(*fileToLoad);
    // Checked here because parseLevelString clears the old room before it makes the same check.
    if (!hasAvatar(LevelEntry::readAll(levelString).entries))
        return refuseFile(inQuotes(fileToLoad->name()) + " is not a level with a start point.");
    mRecordsProgress = false;
    // The file stands alone, so no earlier sequence may continue after it.
    mLevelSequence.clear();
    GameData::attemptNum = 1;
    hudLayer().setLevelText(fileToLoad->name());
    hudLayer().clearObjText();
    VoiceOver::stop();
    // The notice is asked for only after the build, since walls without art join the skipped
    // entries during it.
    parseLevelString(std::move(levelString), Floor::NEW);
    // As the editor's Load does, it tells what it left out.
    if (const std::string notice = mReading.notice(); !notice.empty()) hudLayer().showObjText(notice);
}

void GameplayScreen::loadSequence() {
    askForFile(FilePicker::SEQUENCES, &GameplayScreen::onSeqLoadComplete);
}

void GameplayScreen::onSeqLoadComplete() {
    auto sequence = parseSequence(contentOf(*fileToLoad));
    const std::string sequenceName = "The sequence " + inQuotes(fileToLoad->name());
    // An empty sequence must stop here, as first() below needs a level.
    if (sequence.isEmpty()) return refuseFile(sequenceName + " names no level.");
    // All names are checked up front, so a sequence cannot fail halfway through play. The message
    // gives the first one that is missing.
    if (const auto missing = std::ranges::find_if_not(sequence.iterator(), isLevelName);
        missing != sequence.iterator().end())
        return refuseFile(sequenceName + " names " + inQuotes(*missing) + ", a level that does not exist.");
    mRecordsProgress = false;
    mLevelSequence = std::move(sequence);
    // Kept in step with the level opened next, which is the one at index 0.
    sequenceIDX = 0;
    openLevel(mLevelSequence.first());
}

} // namespace zolt
