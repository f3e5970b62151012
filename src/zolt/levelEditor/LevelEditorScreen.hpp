#pragma once

#include <optional>

#include "brax/ui/controls/ToggleButton.hpp"
#include "platform/io/FileDialog.hpp"
#include "zolt/levelEditor/EditorGrid.hpp"
#include "zolt/ui/screens/ArtScreen.hpp"

namespace zolt {

class ColorPanelCtrl;
class DispenserPanelCtrl;
class EditorHudCtrl;
class IDrawingClass;
struct ToolSet;

/// The screen on which levels are drawn, saved and loaded. It covers the gameplay screen, hands each choice
/// on the button bar to the right tool, and runs the panels that the tools need.
class LevelEditorScreen : public ArtScreen {
public:
    LevelEditorScreen();
    ~LevelEditorScreen() override;

    /// The editor that was made last, while it lives.
    static LevelEditorScreen* instance() { return sInstance; }
    /// The tool that holds the components of one of the `ComponentTypes`, or null.
    static IDrawingClass* getDrawingClassByType(std::string_view type);

    brax::Action<int> onDispenserSet;
    // The colour, and the index of its swatch.
    brax::Action<std::uint32_t, int> onSwitchSwatchSelected;
    brax::Action<std::uint32_t, int> onBurnerSwatchSelected;

    // Each does nothing unless the current tool has use for the panel.
    void showColorSwatchPanel();
    void showDispenserPanel();
    void closeColorSwatchPanel();
    void reEnableSwitchColorAt(int index);
    void reEnableBurnerColorAt(int index);

    std::string generateLevelString() const;
    /// Replaces the level, unless no entry of the text can be read. The notice panel tells of what is left
    /// out.
    void parseLevelString(std::string_view text);

    void loadContent() override;
    void unloadContent() override;
    void update(brax::TimeSpan& dt) override;

private:
    EditorHudCtrl& hud() const;
    void clearLevel();
    void onToolSelected(const std::string& name, brax::ToggleButton* button, bool isOn);
    void switchEraser(bool on);
    void chooseTool(const std::string& name, brax::ToggleButton& button);
    /// The switch button while every colour has its switch: no switch can be placed, so it picks what the
    /// eraser erases.
    void chooseSwitchesToErase(brax::ToggleButton& button, bool isOn);
    void onConfirmFloor();
    void onCancelFloor();
    /// From the floor button turned on until the floor is confirmed or cancelled.
    bool isFloorPhase() const;
    void endEraser();
    /// By the floor button.
    void endFloorPhase();
    void onBack();
    void leave();
    /// By the window's close button.
    void onCloseRequest();
    /// Since it was last saved or loaded, if it holds anything.
    bool hasUnsavedChanges() const;

    // LevelEditorScreenPanels.cpp
    void makePanels();
    void onColorConfirmed(int index);
    /// Asks first when there is something to lose.
    void discardLevelFor(std::function<void()> next);
    void ask(const std::string& question, std::function<void()> onYes);
    void showNotice(const std::string& message);
    void showMessage(const Ref<platform::MovieClip>& panel, const std::string& message);
    /// Covers the editor until the dialog has ended: what it brings would replace edits made meanwhile.
    void waitFor(platform::FileDialog& dialog);

    // LevelEditorScreenFiles.cpp
    void onSave();
    void startLoad();
    void onFileLoaded();

    static inline LevelEditorScreen* sInstance = nullptr;

    std::optional<EditorGrid> mGrid;
    Ref<ToolSet> mTools;
    /// The tool chosen last, even if its button is off again. Never the eraser.
    IDrawingClass* mCurrentTool = nullptr;
    brax::ToggleButton* mCurrentButton = nullptr;
    /// What was last saved or loaded.
    std::string mSavedLevel;
    /// The editor put the platform information away when it opened.
    bool mHidPlatformInfo = false;

    Ref<ColorPanelCtrl> mColorPanel;
    Ref<DispenserPanelCtrl> mDispenserPanel;
    Ref<platform::MovieClip> mConfirmPanel;
    Ref<platform::MovieClip> mNoticePanel;
    /// Over all but the questions while a file dialog is open.
    Ref<platform::MovieClip> mDialogCover;
    std::function<void()> mOnYes;
    /// Only while a file is being chosen or read.
    Ref<platform::FileDialog> mFileToLoad;
};

} // namespace zolt
