#include "brax/io/KeyCodes.hpp"
#include "platform/io/Files.hpp"
#include "zolt/levelEditor/EditorTest.hpp"

namespace tests {
namespace {

using namespace testing;

/// The editor in its window: the close button, and the file dialogs that open beside it.
class EditorWindow : public EditorTest {
protected:
    bool hasClosed() const { return platform::Runtime::current().exitCode().has_value(); }

    /// Clicks, keys and text, none of which may reach the editor while a dialog is open.
    void fiddle() {
        editor.click({0, 0});
        editor.drag({{1, 0}, {2, 0}});
        host.click(editor.button("cube_mc"));
        for (int i = 0; i < 5; ++i) host.tapKey(brax::KeyCodes::TAB);
        host.tapKey(brax::KeyCodes::ENTER);
        host.type("9");
        host.runFrames(2);
    }

    const std::string room =
        "TileFloor_0_0_0_floor_0_0;TileFloor_1_0_0_floor_70_0;TileFloor_2_0_0_floor_140_0;"
        "CharacterProtag_0_0_4_avatar_0_0;TileLift_1_0_5_portal_70_0";
};

TEST_F(EditorWindow, ClosingWithUnsavedWorkAsksFirst) {
    makeRoom(2, 1);
    host.requestClose();
    EXPECT_EQ(editor.message(), "Are you sure?  You haven't saved yet!  All current edits will be lost!");
    editor.answer("noBtn_mc");
    host.runFrames(2);
    EXPECT_FALSE(hasClosed());
    EXPECT_THAT(entries("floor"), SizeIs(2));

    host.requestClose();
    game.click(editor.panelButton("yesBtn_mc"));
    EXPECT_TRUE(hasClosed());
}

TEST_F(EditorWindow, ClosingWithNothingUnsavedEndsAtOnce) {
    loadText(room);
    host.requestClose();
    EXPECT_TRUE(hasClosed());
    EXPECT_EQ(editor.message(), "");
}

TEST_F(EditorWindow, ClosingAfterTheEditorHasGoneEndsAtOnce) {
    editor.press("back_btn");
    host.runFrames(5);
    host.requestClose();
    EXPECT_TRUE(hasClosed());
}

TEST_F(EditorWindow, NothingReachesTheEditorWhileAFileDialogIsOpen) {
    makeRoom(3, 1);
    editor.press("burnie_mc");
    host.answerFileDialog(folder.write("room.zlv", room), 10'000);
    editor.press("load_mc");
    game.click(editor.panelButton("yesBtn_mc"));
    fiddle();
    EXPECT_THAT(entries("burnieBlock"), IsEmpty());
    EXPECT_EQ(editor.message(), "");
    host.runFor(10'000);
    EXPECT_EQ(editor.screen().generateLevelString(), room);

    // The file has come, and the editor answers again; while the level is saved, it waits once more.
    editor.place("burnie_mc", {2, 0});
    const std::string level = editor.screen().generateLevelString();
    host.answerFileDialog(folder.path() / "saved.zlv", 10'000);
    editor.press("export_btn");
    fiddle();
    host.runFor(10'000);
    EXPECT_EQ(editor.screen().generateLevelString(), level);
    EXPECT_EQ(platform::readFile(folder.path() / "saved.zlv"), level);
    editor.press("newLevel_mc");
    EXPECT_EQ(editor.message(), "") << "all was saved";
}

} // namespace
} // namespace tests
