/*
 * Works the level editor by finding parts of its display tree and sending pointer and key events
 * to the host. Bar buttons are looked up from the current editor screen on each call, and dialogs
 * are searched for among the children of that screen's content, so a call acts on whatever is open
 * at that moment. The editor has to be opened first, because a lookup without it throws and does
 * not wait.
 */
#include "driver/EditorPlayer.hpp"

#include <ranges>

#include "brax/io/KeyCodes.hpp"
#include "zolt/levelEditor/utils/BaseTileUtils.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"

namespace tools {

using namespace zolt;
using platform::DisplayObject;
using platform::MovieClip;

namespace {

/// Long enough for a dialog to answer and its file to be read or written.
constexpr int DIALOG_FRAMES = 5;

} // namespace

void EditorPlayer::open() {
    mDriver.click(mDriver.awaitScreen<GameplayScreen>().editorHud().clip("edit_btn"));
    mDriver.awaitScreen<LevelEditorScreen>();
    mDriver.host().runFrames(1);
}

LevelEditorScreen& EditorPlayer::screen() const {
    if (auto* editor = mDriver.findScreen<LevelEditorScreen>()) return *editor;
    throw Error("The editor is not open.");
}

MovieClip& EditorPlayer::button(std::string_view path) const {
    return screen().content()->clip("hud_mc").clip(path);
}

platform::Point EditorPlayer::pointIn(Cell cell, double across, double down) const {
    return BaseTileUtils::getBaseTileByGridIdx(cell.x, cell.y)
        ->localToGlobal({across * BaseGridTile::SIZE, down * BaseGridTile::SIZE});
}

// Needs at least one cell. With a single one the press and the release fall on the same point,
// which makes it a plain click.
void EditorPlayer::drag(const std::vector<Cell>& cells) {
    mDriver.host().movePointer(pointIn(cells.front(), 0.5, 0.5));
    mDriver.host().pressPointer();
    for (const Cell cell : cells | std::views::drop(1)) mDriver.host().movePointer(pointIn(cell, 0.5, 0.5));
    mDriver.host().releasePointer();
}

void EditorPlayer::place(std::string_view tool, Cell cell) {
    press(tool);
    click(cell);
}

// The corners must be top left and bottom right, or the loops yield no cell for the drag to start
// on. From 1,1 to 3,2 gives six cells row by row, with a jump from 3,1 to 1,2.
void EditorPlayer::layFloor(Cell from, Cell to) {
    std::vector<Cell> cells;
    for (int y = from.y; y <= to.y; ++y)
        for (int x = from.x; x <= to.x; ++x) cells.push_back({x, y});
    press("floor_mc");
    drag(cells);
}

void EditorPlayer::retype(DisplayObject& field, std::string_view text) {
    mDriver.click(field);
    // Selecting all first lets one Backspace empty the field, whatever its length.
    mDriver.host().tapKey('A', {.ctrlKey = true});
    mDriver.host().tapKey(brax::KeyCodes::BACKSPACE);
    mDriver.host().type(text);
}

void EditorPlayer::setPH(std::string_view digits) {
    retype(button("setpH_mc.content_mc").child<DisplayObject>("newpH_txt"), digits);
    press("setpH_mc.content_mc.confirmBtn_mc");
}

DisplayObject* EditorPlayer::findInPanel(std::string_view path) const {
    // Later children are drawn over earlier ones, so the search runs from the back of the list.
    for (const auto& child : screen().content()->children() | std::views::reverse) {
        const auto* panel = child->asSprite();
        if (auto* part = panel ? panel->findChild<DisplayObject>("content_mc." + std::string(path)) : nullptr)
            return part;
    }
    return nullptr;
}

MovieClip& EditorPlayer::panelButton(std::string_view path) const {
    if (auto* found = dynamic_cast<MovieClip*>(findInPanel(path))) return *found;
    throw Error("No open panel has a " + std::string(path));
}

MovieClip& EditorPlayer::swatch(int index) const {
    // Indices count from 0 but the art counts from 1, so index 0 is swatch1_mc.
    return panelButton("swatches_mc.swatch" + std::to_string(index + 1) + "_mc");
}

void EditorPlayer::answer(std::string_view path) {
    MovieClip& choice = panelButton(path);
    mDriver.click(choice);
    mDriver.waitUntil("the panel to close", [&] { return !choice.stage(); });
}

void EditorPlayer::chooseColor(int index) {
    mDriver.click(swatch(index));
    answer("confirmBtn_mc");
}

void EditorPlayer::setCubeCount(std::string_view digits) {
    DisplayObject* field = findInPanel("num_txt");
    if (!field) throw Error("The editor does not ask for a number of cubes.");
    retype(*field, digits);
    answer("confirmBtn_mc");
}

std::string EditorPlayer::message() const {
    const auto* field = dynamic_cast<platform::TextField*>(findInPanel("msg_txt"));
    return field ? field->text() : "";
}

void EditorPlayer::save(const std::filesystem::path& file) {
    // The answer is set before the press, so that it is ready when the button asks for a file.
    mDriver.host().answerFileDialog(file);
    press("export_btn");
    mDriver.host().runFrames(DIALOG_FRAMES);
}

void EditorPlayer::load(const std::filesystem::path& file) {
    mDriver.host().answerFileDialog(file);
    press("load_mc");
    // Looked for once, straight after the press, as the question does not come every time.
    if (findInPanel("yesBtn_mc")) answer("yesBtn_mc");
    mDriver.host().runFrames(DIALOG_FRAMES);
}

} // namespace tools
