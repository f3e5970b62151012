#include "zolt/levelEditor/controls/EditorHudCtrl.hpp"

#include <algorithm>

#include "platform/data/Numbers.hpp"
#include "zolt/levelEditor/model/ComponentTypes.hpp"
#include "zolt/levelEditor/model/Tools.hpp"

namespace zolt {

namespace {

void setOpen(platform::MovieClip& flyout, bool open) {
    const bool isOpen = flyout.currentLabel() == "toOn" || flyout.currentLabel() == "on";
    if (open != isOpen) flyout.playFrom(open ? "toOn" : "toOff");
}

} // namespace

void EditorHudCtrl::setUp() {
    GuiControl::setUp();
    newPHText().setText(std::to_string(CURR_PH_VAL));
    showPH();

    addToolButton("floor_mc", Tools::FLOOR, ComponentTypes::FLOOR_TILE);
    addToolButton("interiorWall_mc", Tools::INNER_WALL, ComponentTypes::INNER_WALL);
    addToolButton("switch_mc", Tools::FLAME_SWITCH, ComponentTypes::FLAME_SWITCH);
    addToolButton("flame_mc", Tools::BURNER, ComponentTypes::BURNER);
    addToolButton("burnie_mc", Tools::BURNIE_BLOCK, ComponentTypes::BURNIE_BLOCK);
    addToolButton("dispenser_mc", Tools::DISPENSER, ComponentTypes::DISPENSER);
    addToolButton("cubeFlyout_mc.cubeBtn_mc", Tools::CUBE, ComponentTypes::CUBE_REG);
    addToolButton("cubeFlyout_mc.cubeFlammableBtn_mc", Tools::FLAM_CUBE, ComponentTypes::CUBE_FLAM);
    addToolButton("start_mc", Tools::START, "");
    addToolButton("exit_mc", Tools::EXIT, ComponentTypes::PORTAL);
    addToolButton("puddle_mc", Tools::NEUTRAL, ComponentTypes::PUDDLE);

    onClickOf("eraser_mc", [this] { report(Tools::ERASER, eraserBtn()); });
    onClickOf("cube_mc", [this] { onCubeToggle(); });
    onClickOf("setpH_mc.content_mc.confirmBtn_mc", [this] { onChangePH(); });
    onClickOf("confirmFloor_mc.content_mc.confirmFloor_mc", [this] { endFloor(onConfirmFloor); });
    onClickOf("confirmFloor_mc.content_mc.cancelBtn_mc", [this] { endFloor(onCancelFloor); });
    onClickOf("export_btn", [this] { onSave.trigger(); });
    onClickOf("load_mc", [this] { onLoad.trigger(); });
    onClickOf("newLevel_mc", [this] { onNewLevel.trigger(); });
    onClickOf("back_btn", [this] { onBack.trigger(); });

    clip("light_mc").setVisible(false);
    eraserBtn().setEnabled(false);
}

void EditorHudCtrl::addToolButton(std::string_view path, const std::string& tool, const std::string& erases) {
    auto& button = child<ToggleButton>(path);
    mAllButtons.push_back({&button, tool, erases});
    onClickOf(path, [this, tool, &button] {
        report(tool, button);
        onAnyBtnClicked(tool, button);
    });
}

void EditorHudCtrl::onClickOf(std::string_view path, std::function<void()> handler) {
    clip(path).addEventListener(platform::MouseEvent::CLICK, this, std::move(handler));
}

brax::List<std::string> EditorHudCtrl::getBtnsSelected() const {
    brax::List<std::string> types;
    for (const ToolButton& each : mAllButtons)
        if (each.button->isOn() && !each.erases.empty()) types.add(each.erases);
    return types;
}

const EditorHudCtrl::ToolButton* EditorHudCtrl::chosenTool() const {
    const auto found = std::ranges::find_if(mAllButtons, &ToggleButton::isOn, &ToolButton::button);
    return found == mAllButtons.end() ? nullptr : &*found;
}

void EditorHudCtrl::turnOffToolButtons() {
    for (const ToolButton& each : mAllButtons) each.button->setIsOn(false);
}

void EditorHudCtrl::turnOffAllButtons() {
    turnOffToolButtons();
    cubeToggle().setIsOn(false);
    eraserBtn().setEnabled(false);
}

void EditorHudCtrl::disableSwitchBtn() {
    OUT_OF_SWITCHES = true;
    flameSwitchBtn().setEnabled(false);
    flameSwitchBtn().setIsOn(false);
}

void EditorHudCtrl::tempEnableSwitchBtn() {
    flameSwitchBtn().setEnabled(true);
    flameSwitchBtn().setIsOn(false);
}

void EditorHudCtrl::setNonFloorBtnsEnabled(bool enabled) {
    for (const ToolButton& each : mAllButtons)
        if (each.tool != Tools::FLOOR) each.button->setEnabled(enabled);
    cubeToggle().setEnabled(enabled);
    if (OUT_OF_SWITCHES) flameSwitchBtn().setEnabled(false);
}

void EditorHudCtrl::openFloorFlyout() {
    setOpen(confirmFloorMC(), true);
}

void EditorHudCtrl::closeFloorFlyout() {
    setOpen(confirmFloorMC(), false);
}

void EditorHudCtrl::report(const std::string& tool, ToggleButton& button) {
    onToolSelected.trigger(tool, &button, button.isOn());
}

void EditorHudCtrl::onAnyBtnClicked(const std::string& tool, ToggleButton& button) {
    cubeToggle().setIsOn(false);
    setOpen(setPHMC(), tool == Tools::NEUTRAL && button.isOn());
    if (tool == Tools::CUBE || tool == Tools::FLAM_CUBE)
        cubeToggle().clip("current_mc").stopAt(tool == Tools::CUBE ? "default" : "flammable");
    else
        cubeFlyout().stopAt("off");

    if (button.isOn() && tool != Tools::START) eraserBtn().setEnabled(true);
    if (!chosenTool()) eraserBtn().setEnabled(false);
}

void EditorHudCtrl::onCubeToggle() {
    turnOffToolButtons();
    cubeFlyout().stopAt(cubeToggle().isOn() ? "on" : "off");
    report(CUBE_PARENT_TOGGLE, cubeToggle());
}

void EditorHudCtrl::onChangePH() {
    const int typed = platform::toInt32(platform::parseNumber(newPHText().text()));
    CURR_PH_VAL = std::min(typed, PHUtils::STRONGEST_BASE);
    if (CURR_PH_VAL != typed || newPHText().text().empty()) newPHText().setText(std::to_string(CURR_PH_VAL));
    showPH();
}

void EditorHudCtrl::showPH() {
    currPHText().setText(std::to_string(CURR_PH_VAL));
    setPHMC().clip("content_mc.scale_mc").stopAt(CURR_PH_VAL + 1);
}

void EditorHudCtrl::endFloor(const brax::Action<>& outcome) {
    closeFloorFlyout();
    floorBtn().setIsOn(false);
    eraserBtn().setEnabled(false);
    outcome.trigger();
}

std::string_view EditorHudCtrl::hintLabel() const {
    if (cubeToggle().isOn()) return CUBE_PARENT_TOGGLE;
    if (eraserBtn().isOn() && eraserBtn().enabled()) return Tools::ERASER;
    if (const ToolButton* chosen = chosenTool()) return chosen->tool;
    return "idle";
}

void EditorHudCtrl::update(brax::TimeSpan& dt) {
    GuiControl::update(dt);
    if (MovieClip& hint = clip("hint_mc"); hint.currentLabel() != hintLabel()) hint.stopAt(hintLabel());
}

} // namespace zolt
