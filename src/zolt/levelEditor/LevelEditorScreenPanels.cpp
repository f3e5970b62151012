/*
 * Makes the editor's panels once and shows them over its content when needed. A colour or a cube
 * count that the user confirms goes out through the screen's actions. Questions share one panel
 * and one stored callback, notices share another panel, and a cover blocks the editor while a file
 * dialog is open. Whether a panel has a parent tells whether it is showing.
 */
#include "platform/events/ErrorEvent.hpp"
#include "platform/input/KeyboardEvent.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/levelEditor/LevelEditorScreen.hpp"
#include "zolt/levelEditor/ToolSet.hpp"
#include "zolt/levelEditor/controls/ColorPanelCtrl.hpp"
#include "zolt/levelEditor/controls/DispenserPanelCtrl.hpp"
#include "zolt/levelEditor/controls/EditorHudCtrl.hpp"
#include "zolt/levelEditor/utils/EditorArt.hpp"

namespace zolt {

using platform::MouseEvent;

void LevelEditorScreen::makePanels() {
    mDispenserPanel = EditorArt::own<DispenserPanelCtrl>("SetDispenserPanel");
    mDispenserPanel->onConfirm.addDelegate(this, [this](int count) { onDispenserSet.trigger(count); });
    mColorPanel = EditorArt::own<ColorPanelCtrl>("SetColorPanel");
    mColorPanel->onConfirm.addDelegate(this, &LevelEditorScreen::onColorConfirmed);

    mConfirmPanel = EditorArt::own("ConfirmPanel");
    mConfirmPanel->clip("content_mc.noBtn_mc").addEventListener(MouseEvent::CLICK, this, [this] {
        mConfirmPanel->removeFromParent();
    });
    mConfirmPanel->clip("content_mc.yesBtn_mc").addEventListener(MouseEvent::CLICK, this, [this] {
        // The panel goes before the action runs, so a question that the action itself asks is not
        // taken down again.
        mConfirmPanel->removeFromParent();
        mOnYes();
    });
    mDialogCover = EditorArt::own("DialogCover");
    // Keys would reach the buttons through the focus.
    content()->addEventListener(platform::KeyboardEvent::KEY_DOWN, this,
                                [this](platform::KeyboardEvent& key) {
                                    // The cover stops the mouse by lying on top, but not the keys,
                                    // so its presence is checked here.
                                    if (mDialogCover->parent()) key.preventDefault();
                                });
    mNoticePanel = EditorArt::own("NoticePanel");
    mNoticePanel->clip("content_mc.okBtn_mc").addEventListener(MouseEvent::CLICK, this, [this] {
        mNoticePanel->removeFromParent();
    });
}

void LevelEditorScreen::showColorSwatchPanel() {
    // The cast gives null both when no tool is current and when the current one uses no colours,
    // and then no panel opens.
    if (const auto* tool = dynamic_cast<ColoredDrawing*>(mCurrentTool))
        mColorPanel->ask(*content(), tool->usedColors, tool == mTools->flameSwitch.get());
}

void LevelEditorScreen::closeColorSwatchPanel() {
    if (mColorPanel->parent()) mColorPanel->close();
}

// The burner needs nothing after its trigger. For a switch, the colour is handed out first and
// free colours are counted afterwards, so the count includes this choice. If it was the last one,
// the tool is put to sleep and forgotten, or switching the eraser off could wake it with no colour
// to give.
void LevelEditorScreen::onColorConfirmed(int index) {
    if (mCurrentTool == mTools->burner.get()) onBurnerSwatchSelected.trigger(Swatches::colorOf(index), index);
    if (mCurrentTool != mTools->flameSwitch.get()) return;

    onSwitchSwatchSelected.trigger(Swatches::colorOf(index), index);
    if (mTools->flameSwitch->hasFreeColor()) return;
    hud().disableSwitchBtn();
    mTools->flameSwitch->deactivate();
    mCurrentTool = nullptr;
}

// Frees the colour in the list that showColorSwatchPanel passes to the panel the next time it
// opens.
void LevelEditorScreen::reEnableSwitchColorAt(int index) {
    mTools->flameSwitch->usedColors.remove(index);
}

void LevelEditorScreen::reEnableBurnerColorAt(int index) {
    mTools->burner->usedColors.remove(index);
}

void LevelEditorScreen::showDispenserPanel() {
    // The panel starts from the default count each time, not from the count confirmed before.
    if (mCurrentTool == mTools->dispenser.get())
        mDispenserPanel->ask(*content(), DispenserDrawing::DEFAULT_NUM_CUBES);
}

void LevelEditorScreen::discardLevelFor(std::function<void()> next) {
    // With nothing to lose, the action runs before this call returns; otherwise it is kept until
    // Yes is clicked.
    if (!hasUnsavedChanges()) return next();
    ask("Are you sure?  You haven't saved yet!  All current edits will be lost!", std::move(next));
}

void LevelEditorScreen::ask(const std::string& question, std::function<void()> onYes) {
    // There is room for one pending action. A second question replaces the first, and a No leaves
    // the action stored but unused.
    mOnYes = std::move(onYes);
    showMessage(mConfirmPanel, question);
}

void LevelEditorScreen::waitFor(platform::FileDialog& dialog) {
    content()->addChild(mDialogCover);
    // With the focus on the content, a key pressed now reaches the handler there instead of the
    // button clicked last.
    Zirez::instance()->stage().setFocus(content().get());
    const auto end = [this] { mDialogCover->removeFromParent(); };
    // Each way for the dialog to end needs its listener, or the cover would stay and lock the
    // editor.
    dialog.addEventListener(platform::Event::CANCEL, this, end);
    dialog.addEventListener(platform::Event::COMPLETE, this, end);
    dialog.addEventListener(platform::ErrorEvent::IO_ERROR, this, end);
}

void LevelEditorScreen::showNotice(const std::string& message) {
    showMessage(mNoticePanel, message);
}

void LevelEditorScreen::showMessage(const Ref<platform::MovieClip>& panel, const std::string& message) {
    // The panel is reused, so a notice shown while another is still up replaces its text.
    panel->child<platform::TextField>("content_mc.msg_txt").setText(message);
    content()->addChild(panel);
}

} // namespace zolt
