/*
 * Runs the editor's button bar and turns clicks into actions for its listeners. Setting up fills a
 * table that ties each tool button to its tool name and to the component type it erases; later
 * lookups and bulk switching go through that table. A tool click is reported first, and only then
 * are the flyouts and the eraser button brought in line with what is lit. The pH and the flag for
 * used-up switches are static, so they outlast a single bar.
 */
#include "zolt/levelEditor/controls/EditorHudCtrl.hpp"

#include <algorithm>

#include "platform/data/Numbers.hpp"
#include "zolt/levelEditor/model/ComponentTypes.hpp"

namespace zolt {

namespace {

// A flyout that is open or still opening is not opened again, so its animation does not start
// over; the same holds for closing.
void setOpen(platform::MovieClip& flyout, bool open) {
    const bool isOpen = flyout.currentLabel() == "toOn" || flyout.currentLabel() == "on";
    if (open != isOpen) flyout.playFrom(open ? "toOn" : "toOff");
}

} // namespace

void EditorHudCtrl::setUp() {
    GuiControl::setUp();
    newPHText().setText(std::to_string(CURR_PH_VAL));
    showPH();

    addToolButton(floorBtn(), Tools::FLOOR, ComponentTypes::FLOOR_TILE, &EditorHudCtrl::onFloorBtnSelect);
    addToolButton(innerWallBtn(), Tools::INNER_WALL, ComponentTypes::INNER_WALL,
                  &EditorHudCtrl::onInnerWallBtnSelect);
    addToolButton(flameSwitchBtn(), Tools::FLAME_SWITCH, ComponentTypes::FLAME_SWITCH,
                  &EditorHudCtrl::onFlameSwitchBtnSelect);
    addToolButton(burnerBtn(), Tools::BURNER, ComponentTypes::BURNER, &EditorHudCtrl::onBurnerBtnSelect);
    addToolButton(burnieBlockBtn(), Tools::BURNIE_BLOCK, ComponentTypes::BURNIE_BLOCK,
                  &EditorHudCtrl::onBurnieBlockBtnSelect);
    addToolButton(dispenserBtn(), Tools::DISPENSER, ComponentTypes::DISPENSER,
                  &EditorHudCtrl::onDispenserBtnSelect);
    // The two kinds of cube share a handler that takes the button, which the table's handlers
    // cannot, so their clicks are wired separately.
    addToolButton(regCubeBtn(), Tools::CUBE, ComponentTypes::CUBE_REG, nullptr);
    regCubeBtn().addEventListener(platform::MouseEvent::CLICK, this,
                                  [this] { onCubeBtnSelect(regCubeBtn()); });
    addToolButton(flamCubeBtn(), Tools::FLAM_CUBE, ComponentTypes::CUBE_FLAM, nullptr);
    flamCubeBtn().addEventListener(platform::MouseEvent::CLICK, this,
                                   [this] { onCubeBtnSelect(flamCubeBtn()); });
    addToolButton(startBtn(), Tools::START, "", &EditorHudCtrl::onStartBtnSelect);
    addToolButton(exitBtn(), Tools::EXIT, ComponentTypes::PORTAL, &EditorHudCtrl::onExitBtnSelect);
    addToolButton(puddleToggle(), Tools::NEUTRAL, ComponentTypes::PUDDLE, &EditorHudCtrl::onPuddleBtnSelect);

    onClickOf(eraserBtn(), &EditorHudCtrl::onEraseBtnSelect);
    onClickOf(cubeToggle(), &EditorHudCtrl::onCubeToggle);
    onClickOf(changePHBtn(), &EditorHudCtrl::onChangePH);
    onClickOf(confirmFloorMC().clip("content_mc.confirmFloor_mc"), &EditorHudCtrl::onConfirmFloorClick);
    onClickOf(confirmFloorMC().clip("content_mc.cancelBtn_mc"), &EditorHudCtrl::onCancelFloorClick);
    onClickOf(saveBtn(), &EditorHudCtrl::onSaveClicked);
    onClickOf(loadBtn(), &EditorHudCtrl::onLoadClicked);
    onClickOf(newLevelBtn(), &EditorHudCtrl::onNewLevelClicked);
    onClickOf(backBtn(), &EditorHudCtrl::onBackToGame);

    lightBtn().setVisible(false);
    eraserBtn().setEnabled(false);
}

void EditorHudCtrl::addToolButton(ToggleButton& button, const std::string& tool, const std::string& erases,
                                  void (EditorHudCtrl::*handler)()) {
    mAllButtons.push_back({&button, tool, erases});
    if (handler) onClickOf(button, handler);
}

void EditorHudCtrl::onClickOf(MovieClip& button, void (EditorHudCtrl::*handler)()) {
    button.addEventListener(platform::MouseEvent::CLICK, this, handler);
}

void EditorHudCtrl::onToolBtnSelect(ToggleButton& button) {
    // The result is used unchecked, so a button must be in the table before it may call this.
    const auto chosen = std::ranges::find(mAllButtons, &button, &ToolButton::button);
    // Listeners may switch buttons on or off here, and the eraser has to be judged by what they
    // leave lit.
    report(chosen->tool, button);
    onAnyBtnClicked(chosen->tool, button);
}

std::vector<brax::ToggleButton*> EditorHudCtrl::nonFloorBtns() const {
    std::vector<ToggleButton*> buttons;
    for (const ToolButton& each : mAllButtons)
        if (each.button != &floorBtn()) buttons.push_back(each.button);
    return buttons;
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
    if (!chosenTool()) eraserBtn().setEnabled(false);
}

// The flag stays as it is, so with no colour left the next bulk change of the buttons disables
// this one again.
void EditorHudCtrl::tempEnableSwitchBtn() {
    flameSwitchBtn().setEnabled(true);
    flameSwitchBtn().setIsOn(false);
}

void EditorHudCtrl::setNonFloorBtnsEnabled(bool enabled) {
    for (ToggleButton* button : nonFloorBtns()) button->setEnabled(enabled);
    cubeToggle().setEnabled(enabled);
    // This comes last because the loop above may just have enabled the switch button as well.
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
    // Choosing a kind of cube shows it on the toggle and leaves the flyout as it is; any other
    // tool shuts the flyout.
    if (tool == Tools::CUBE || tool == Tools::FLAM_CUBE)
        cubeToggle().clip("current_mc").stopAt(tool == Tools::CUBE ? "default" : "flammable");
    else
        cubeFlyout().stopAt("off");

    // The start tool does not enable the eraser, but leaves it enabled if it already was. When a
    // click puts out the last tool, the eraser goes too.
    if (button.isOn() && tool != Tools::START) eraserBtn().setEnabled(true);
    if (!chosenTool()) eraserBtn().setEnabled(false);
}

void EditorHudCtrl::onCubeToggle() {
    turnOffToolButtons();
    // No tool is lit until a kind is chosen, so there is nothing to erase.
    eraserBtn().setEnabled(false);
    cubeFlyout().stopAt(cubeToggle().isOn() ? "on" : "off");
    report(CUBE_PARENT_TOGGLE, cubeToggle());
}

void EditorHudCtrl::onChangePH() {
    const int typed = platform::toInt32(platform::parseNumber(newPHText().text()));
    // A number above the limit is cut to it, and the field is rewritten only then or when it was
    // left empty.
    CURR_PH_VAL = std::min(typed, PHUtils::STRONGEST_BASE);
    if (CURR_PH_VAL != typed || newPHText().text().empty()) newPHText().setText(std::to_string(CURR_PH_VAL));
    showPH();
}

void EditorHudCtrl::showPH() {
    currPHText().setText(std::to_string(CURR_PH_VAL));
    // Frames count from 1, so pH 0 is on frame 1 and pH 7 on frame 8.
    setPHMC().clip("content_mc.scale_mc").stopAt(CURR_PH_VAL + 1);
}

void EditorHudCtrl::endFloor(const brax::Action<>& outcome) {
    // The bar is reset before listeners hear the outcome, so what they switch on is not undone
    // here.
    closeFloorFlyout();
    floorBtn().setIsOn(false);
    eraserBtn().setEnabled(false);
    outcome.trigger();
}

// The order decides: a lit cube toggle outranks the eraser, and the eraser the tool it works on.
// The eraser can be on while disabled, and then it does not count.
std::string_view EditorHudCtrl::hintLabel() const {
    if (cubeToggle().isOn()) return CUBE_PARENT_TOGGLE;
    if (eraserBtn().isOn() && eraserBtn().enabled()) return Tools::ERASER;
    if (const ToolButton* chosen = chosenTool()) return chosen->tool;
    return "idle";
}

void EditorHudCtrl::update(brax::TimeSpan& dt) {
    GuiControl::update(dt);
    // The label is compared on each update, and the clip is moved only on a change.
    if (MovieClip& hint = clip("hint_mc"); hint.currentLabel() != hintLabel()) hint.stopAt(hintLabel());
}

} // namespace zolt
