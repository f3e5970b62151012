#pragma once

#include "driver/EditorPlayer.hpp"
#include "platform/data/Strings.hpp"
#include "support/Paths.hpp"
#include "zolt/GameTest.hpp"

namespace tests {

/// The fixture of a test that works the editor. It has been opened over the second level.
class EditorTest : public GameTest {
protected:
    EditorTest() : GameTest({.edition = {.developer = true}}) {
        game.openLevel("2ID");
        editor.open();
    }

    /// The entries of one type that a save would write now.
    std::vector<std::string> entries(std::string_view type) const {
        auto all = platform::split(editor.screen().generateLevelString(), ";");
        std::erase_if(all, [&](const std::string& text) { return zolt::LevelEntry(text).type() != type; });
        return all;
    }

    bool isOn(std::string_view button) const {
        return dynamic_cast<brax::ToggleButton&>(editor.button(button)).isOn();
    }

    /// A confirmed floor from the top left corner.
    void makeRoom(int columns, int rows) {
        editor.layFloor({0, 0}, {columns - 1, rows - 1});
        editor.confirmFloor();
    }

    void loadText(std::string_view text) { editor.load(folder.write("given.zlv", text)); }

    void chooseCube(std::string_view kind) {
        editor.press("cube_mc");
        editor.press("cubeFlyout_mc." + std::string(kind));
    }

    /// With the tool that is on.
    void erase(tools::EditorPlayer::Cell cell) {
        editor.place("eraser_mc", cell);
        editor.press("eraser_mc");
    }

    TempFolder folder;
    tools::EditorPlayer editor{game};
};

} // namespace tests
