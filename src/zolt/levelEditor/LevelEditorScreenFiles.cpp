/*
 * Saves the level as text and reads it back. Saving refuses an unfinished level, then hands the
 * text to a file dialog; loading picks a file and passes its text to parseLevelString. Both end by
 * refreshing mSavedLevel, the text against which hasUnsavedChanges compares the level.
 */
#include "platform/events/ErrorEvent.hpp"
#include "zolt/levelEditor/LevelEditorScreen.hpp"
#include "zolt/levelEditor/ToolSet.hpp"
#include "zolt/levelEditor/controls/EditorHudCtrl.hpp"
#include "zolt/levelEditor/model/LevelFile.hpp"
#include "zolt/utils/FilePicker.hpp"

namespace zolt {

using platform::ErrorEvent;
using platform::FileDialog;

std::string LevelEditorScreen::generateLevelString() const {
    return LevelFile::write(mTools->components());
}

void LevelEditorScreen::onSave() {
    if (mTools->flameSwitch->dropUncoloured()) closeColorSwatchPanel();
    if (mTools->floor->waits()) return showNotice("Must confirm outer walls before saving!");
    if (mTools->portal->getConfirmedList().isEmpty() || mTools->avatar->getConfirmedList().isEmpty())
        return showNotice("Must set start and end points before saving!");

    const auto dialog = make<FileDialog>();
    dialog->addEventListener(ErrorEvent::IO_ERROR, this, [this](const ErrorEvent& event) {
        showNotice("The level was not saved.\n" + event.text);
    });
    std::string level = generateLevelString();
    // Recorded on completion, so a cancelled or failed save leaves the level counted as unsaved.
    // The listener takes its copy before the text is moved into the dialog.
    dialog->addEventListener(platform::Event::COMPLETE, this, [this, level] { mSavedLevel = level; });
    dialog->save(std::move(level), "Level_Name.zlv", ".zlv");
    waitFor(*dialog);
}

void LevelEditorScreen::startLoad() {
    FilePicker::open(
        this, mFileToLoad, FilePicker::LEVELS, [this] { onFileLoaded(); },
        [this](const std::string& reason) { showNotice("The level was not loaded.\n" + reason); });
    // FilePicker fills mFileToLoad; if it is still null, there is no dialog to wait for and the
    // editor stays uncovered.
    if (mFileToLoad) waitFor(*mFileToLoad);
}

void LevelEditorScreen::onFileLoaded() {
    // Clearing the level turns the buttons off, once there is a level to show.
    parseLevelString(mFileToLoad->text());
}

void LevelEditorScreen::parseLevelString(std::string_view text) {
    const LevelReading file = LevelEntry::readAll(text);
    if (file.entries.empty()) return showNotice("That file holds no level.\nYour level is as it was.");

    clearLevel();
    for (const LevelEntry& entry : file.entries) mTools->load(entry);
    // clearLevel has just woken the switch button, but the loaded switches may have taken the last
    // free colour.
    if (!mTools->flameSwitch->hasFreeColor()) hud().disableSwitchBtn();
    // Written anew rather than copied from the file: if entries were left out or written
    // differently, the file's text would make an untouched level look changed.
    mSavedLevel = generateLevelString();
    if (const std::string notice = file.notice(); !notice.empty()) showNotice(notice);
}

} // namespace zolt
