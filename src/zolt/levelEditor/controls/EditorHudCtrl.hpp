#pragma once

#include "brax/struct/List.hpp"
#include "brax/ui/controls/ToggleButton.hpp"
#include "platform/text/TextField.hpp"
#include "zolt/Base.hpp"
#include "zolt/levelEditor/model/Tools.hpp"
#include "zolt/utils/PHUtils.hpp"

namespace zolt {

/// The editor's button bar, with the flyouts for the floor, the pH and the kind of cube. It only reports
/// what was clicked; the editor screen decides what follows.
class EditorHudCtrl : public brax::GuiControl {
    using ToggleButton = brax::ToggleButton;

public:
    /// What the cube flyout's own toggle sends in place of one of the `Tools`.
    static inline const std::string CUBE_PARENT_TOGGLE = "cubeParentToggle";

    /// The pH of the liquid that is drawn from now on.
    static inline int CURR_PH_VAL = PHUtils::NEUTRAL;
    /// Every colour has its switch.
    static inline bool OUT_OF_SWITCHES = false;

    /// The tool's name, its button, and whether that is now on.
    brax::Action<std::string, ToggleButton*, bool> onToolSelected;
    brax::Action<> onSave;
    brax::Action<> onLoad;
    brax::Action<> onNewLevel;
    brax::Action<> onBack;
    brax::Action<> onConfirmFloor;
    brax::Action<> onCancelFloor;

    ToggleButton& eraserBtn() const { return child<ToggleButton>("eraser_mc"); }
    /// The component types of the tool buttons that are on.
    brax::List<std::string> getBtnsSelected() const;

    /// Also disables the eraser button, but leaves it on or off.
    void turnOffAllButtons();
    /// Also disables the eraser button when that leaves no tool button on.
    void disableSwitchBtn();
    /// Lets switches be chosen for erasing although no colour is left.
    void tempEnableSwitchBtn();
    void disableNonFloorBtns() { setNonFloorBtnsEnabled(false); }
    void enableNonFloorBtns() { setNonFloorBtnsEnabled(true); }
    void openFloorFlyout();
    void closeFloorFlyout();

    void update(brax::TimeSpan& dt) override;

protected:
    void setUp() override;

private:
    struct ToolButton {
        ToggleButton* button;
        std::string tool;
        /// What the eraser removes while this button is on, if anything.
        std::string erases;
    };

    ToggleButton& floorBtn() const { return child<ToggleButton>("floor_mc"); }
    ToggleButton& innerWallBtn() const { return child<ToggleButton>("interiorWall_mc"); }
    ToggleButton& flameSwitchBtn() const { return child<ToggleButton>("switch_mc"); }
    ToggleButton& burnerBtn() const { return child<ToggleButton>("flame_mc"); }
    ToggleButton& burnieBlockBtn() const { return child<ToggleButton>("burnie_mc"); }
    ToggleButton& dispenserBtn() const { return child<ToggleButton>("dispenser_mc"); }
    ToggleButton& cubeToggle() const { return child<ToggleButton>("cube_mc"); }
    MovieClip& cubeFlyout() const { return clip("cubeFlyout_mc"); }
    ToggleButton& regCubeBtn() const { return child<ToggleButton>("cubeFlyout_mc.cubeBtn_mc"); }
    ToggleButton& flamCubeBtn() const { return child<ToggleButton>("cubeFlyout_mc.cubeFlammableBtn_mc"); }
    ToggleButton& startBtn() const { return child<ToggleButton>("start_mc"); }
    ToggleButton& exitBtn() const { return child<ToggleButton>("exit_mc"); }
    ToggleButton& puddleToggle() const { return child<ToggleButton>("puddle_mc"); }
    ToggleButton& lightBtn() const { return child<ToggleButton>("light_mc"); }
    MovieClip& changePHBtn() const { return clip("setpH_mc.content_mc.confirmBtn_mc"); }
    MovieClip& saveBtn() const { return clip("export_btn"); }
    MovieClip& loadBtn() const { return clip("load_mc"); }
    MovieClip& newLevelBtn() const { return clip("newLevel_mc"); }
    MovieClip& backBtn() const { return clip("back_btn"); }
    MovieClip& confirmFloorMC() const { return clip("confirmFloor_mc"); }
    MovieClip& setPHMC() const { return clip("setpH_mc"); }
    platform::TextField& newPHText() const {
        return child<platform::TextField>("setpH_mc.content_mc.newpH_txt");
    }
    platform::TextField& currPHText() const {
        return child<platform::TextField>("setpH_mc.content_mc.currentpH_txt");
    }

    void addToolButton(ToggleButton& button, const std::string& tool, const std::string& erases,
                       void (EditorHudCtrl::*handler)());
    void onClickOf(MovieClip& button, void (EditorHudCtrl::*handler)());
    const ToolButton* chosenTool() const;
    /// The tool buttons but the floor's.
    std::vector<ToggleButton*> nonFloorBtns() const;
    void setNonFloorBtnsEnabled(bool enabled);
    void turnOffToolButtons();
    void showPH();
    std::string_view hintLabel() const;

    void onEraseBtnSelect() { report(Tools::ERASER, eraserBtn()); }
    void onFloorBtnSelect() { onToolBtnSelect(floorBtn()); }
    void onInnerWallBtnSelect() { onToolBtnSelect(innerWallBtn()); }
    void onFlameSwitchBtnSelect() { onToolBtnSelect(flameSwitchBtn()); }
    void onBurnerBtnSelect() { onToolBtnSelect(burnerBtn()); }
    void onBurnieBlockBtnSelect() { onToolBtnSelect(burnieBlockBtn()); }
    void onDispenserBtnSelect() { onToolBtnSelect(dispenserBtn()); }
    void onCubeBtnSelect(ToggleButton& kind) { onToolBtnSelect(kind); }
    void onStartBtnSelect() { onToolBtnSelect(startBtn()); }
    void onExitBtnSelect() { onToolBtnSelect(exitBtn()); }
    /// The pH panel follows the button, after the screen has answered.
    void onPuddleBtnSelect() { onToolBtnSelect(puddleToggle()); }
    void onConfirmFloorClick() { endFloor(onConfirmFloor); }
    void onCancelFloorClick() { endFloor(onCancelFloor); }
    void onSaveClicked() { onSave.trigger(); }
    void onLoadClicked() { onLoad.trigger(); }
    void onNewLevelClicked() { onNewLevel.trigger(); }
    void onBackToGame() { onBack.trigger(); }

    void onToolBtnSelect(ToggleButton& button);
    void report(const std::string& tool, ToggleButton& button);
    void onAnyBtnClicked(const std::string& tool, ToggleButton& button);
    void onCubeToggle();
    void onChangePH();
    void endFloor(const brax::Action<>& outcome);

    std::vector<ToolButton> mAllButtons;
};

} // namespace zolt
