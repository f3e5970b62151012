/*
 * Routes the button bar's events to the tools and guards the level against being lost. Each choice
 * first puts the tools to sleep, then wakes the chosen one, the eraser, or none. The current tool
 * and its button are remembered together, so that the eraser can hand back to them when it is
 * switched off. Drawing floor is a phase of its own, which locks the other buttons until it is
 * confirmed or cancelled. New, load, back and closing the window pass through discardLevelFor,
 * which asks before unsaved work goes.
 */
#include "zolt/levelEditor/LevelEditorScreen.hpp"

#include "brax/ui/controls/DevPanel.hpp"
#include "platform/core/Parking.hpp"
#include "platform/runtime/Runtime.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/levelEditor/ToolSet.hpp"
#include "zolt/levelEditor/controls/DispenserPanelCtrl.hpp"
#include "zolt/levelEditor/controls/EditorHudCtrl.hpp"
#include "zolt/levelEditor/utils/BaseTileUtils.hpp"
#include "zolt/levelEditor/utils/EditorArt.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"

namespace zolt {

namespace {

void giveFocusTo(platform::InteractiveObject& content) {
    content.focusRect = false;
    Zirez::instance()->stage().setFocus(&content);
}

} // namespace

LevelEditorScreen::LevelEditorScreen() : ArtScreen(EditorArt::contentId("EditorGUI")) {
    sInstance = this;
}

LevelEditorScreen::~LevelEditorScreen() {
    // A newer editor may have registered itself meanwhile, and its entry must survive the end of
    // this one.
    if (sInstance == this) sInstance = nullptr;
}

IDrawingClass* LevelEditorScreen::getDrawingClassByType(std::string_view type) {
    return sInstance && sInstance->mTools ? sInstance->mTools->byType(type) : nullptr;
}

EditorHudCtrl& LevelEditorScreen::hud() const {
    return content()->child<EditorHudCtrl>("hud_mc");
}

void LevelEditorScreen::loadContent() {
    ArtScreen::loadContent();
    makePanels();
    giveFocusTo(*content());

    hud().onToolSelected.addDelegate(this, &LevelEditorScreen::onToolSelected);
    hud().onConfirmFloor.addDelegate(this, &LevelEditorScreen::onConfirmFloor);
    hud().onCancelFloor.addDelegate(this, &LevelEditorScreen::onCancelFloor);
    hud().onNewLevel.addDelegate(this, [this] { discardLevelFor([this] { clearLevel(); }); });
    hud().onLoad.addDelegate(this, [this] { discardLevelFor([this] { startLoad(); }); });
    hud().onSave.addDelegate(this, &LevelEditorScreen::onSave);
    hud().onBack.addDelegate(this, &LevelEditorScreen::onBack);
    platform::Runtime::current().bridge().addCallback("close", this, &LevelEditorScreen::onCloseRequest);

    // clearLevel empties the grid and builds the tools upon it, so the grid has to exist first.
    // The panels are ready by then too.
    mGrid.emplace(*content());
    clearLevel();
    // The editor fills every corner of the stage.
    if (auto* panel = Zirez::instance()->devPanel()) mHidPlatformInfo = panel->hidePlatformInfo();
}

void LevelEditorScreen::unloadContent() {
    ArtScreen::unloadContent();
    // These values are static and outlast the screen, so the next editor would start with them.
    // The cell lookup is emptied because its pointers lead to this editor's cells.
    EditorHudCtrl::CURR_PH_VAL = PHUtils::NEUTRAL;
    EditorHudCtrl::OUT_OF_SWITCHES = false;
    PuddleUtils::reset();
    BaseTileUtils::init({});
    mFileToLoad = nullptr;
}

void LevelEditorScreen::update(brax::TimeSpan& dt) {
    ArtScreen::update(dt);
    if (mDispenserPanel) mDispenserPanel->update(dt);
}

void LevelEditorScreen::clearLevel() {
    // There are no tools yet on the first call, from loadContent. Later the old ones are put to
    // sleep before their grid is emptied, and mCurrentTool is cleared because it points into the
    // set being given up.
    if (mTools) mTools->deactivateAll();
    platform::retire(mTools);
    mCurrentTool = nullptr;
    mSavedLevel.clear();
    mGrid->clear();
    PuddleUtils::reset();
    mTools = make<ToolSet>(*mGrid);

    EditorHudCtrl::OUT_OF_SWITCHES = false;
    hud().turnOffAllButtons();
    hud().enableNonFloorBtns();
    hud().closeFloorFlyout();
}

void LevelEditorScreen::onToolSelected(const std::string& name, brax::ToggleButton* button, bool isOn) {
    // Ending the floor phase drops the new floor and brings the erased floor back.
    if (name == Tools::FLOOR && !isOn && mTools->floor->waits()) {
        // The click has already turned the button off. It is lit again while the question stands,
        // and after a No the floor phase simply goes on, as nothing has been put to sleep yet.
        button->setIsOn(true);
        return ask("Are you sure?  The floor that is not confirmed will be lost!", [this] {
            hud().turnOffAllButtons();
            mTools->deactivateAll();
            endFloorPhase();
        });
    }

    mTools->deactivateAll();
    if (name == Tools::ERASER) return switchEraser(isOn);
    if (name == Tools::FLAME_SWITCH && !mTools->flameSwitch->hasFreeColor())
        return chooseSwitchesToErase(*button, isOn);
    hud().eraserBtn().setIsOn(false);
    // The switch button was only lent to the eraser.
    if (EditorHudCtrl::OUT_OF_SWITCHES) hud().disableSwitchBtn();
    if (name == EditorHudCtrl::CUBE_PARENT_TOGGLE) {
        if (isOn) mCurrentTool = nullptr;
        return;
    }

    // Turning off any other button needs no more work, since the tools already sleep. The floor
    // button arrives here when no floor waits, so its phase ends without a question.
    if (isOn)
        chooseTool(name, *button);
    else if (name == Tools::FLOOR)
        endFloorPhase();
}

void LevelEditorScreen::endFloorPhase() {
    hud().closeFloorFlyout();
    onCancelFloor();
}

void LevelEditorScreen::switchEraser(bool on) {
    if (on) {
        mTools->eraser->updateModesSelected(hud().getBtnsSelected());
        mTools->eraser->activate();
        // While the floor waits the other tools are off, or a Cancel could give back a colour or a cell
        // that something else took meanwhile.
        if (EditorHudCtrl::OUT_OF_SWITCHES && !isFloorPhase()) hud().tempEnableSwitchBtn();
        mTools->eraser->setInnerWalls();
    } else {
        if (EditorHudCtrl::OUT_OF_SWITCHES) hud().disableSwitchBtn();
        // Waking the switch button for the eraser turned it off.
        if (mCurrentTool && mCurrentButton->isOn()) mCurrentTool->activate();
    }
}

void LevelEditorScreen::chooseSwitchesToErase(brax::ToggleButton& button, bool isOn) {
    if (!isOn) {
        endEraser();
        hud().disableSwitchBtn();
        mCurrentTool = nullptr;
        return;
    }
    // This turns the eraser off as well, so both buttons are lit again afterwards. The eraser
    // reads its modes from the lit buttons and must be updated after that.
    hud().turnOffAllButtons();
    button.setIsOn(true);
    hud().eraserBtn().setIsOn(true);
    hud().eraserBtn().setEnabled(true);
    // Once a switch is erased, its colour is free, and the switch tool places again when the eraser is off.
    mCurrentTool = mTools->flameSwitch.get();
    mCurrentButton = &button;
    mTools->eraser->updateModesSelected(hud().getBtnsSelected());
    mTools->eraser->activate();
    mTools->eraser->setInnerWalls();
}

void LevelEditorScreen::chooseTool(const std::string& name, brax::ToggleButton& button) {
    hud().turnOffAllButtons();
    button.setIsOn(true);

    mCurrentTool = mTools->byName(name);
    mCurrentButton = &button;
    // One tool serves several cube buttons, and the button's name tells it which kind to place.
    if (mCurrentTool == mTools->cube.get()) mTools->cube->currType = name;
    if (name == Tools::NEUTRAL) mTools->puddle->setFrame(ComponentTypes::PUDDLE);
    if (name == Tools::FLOOR) {
        hud().openFloorFlyout();
        hud().disableNonFloorBtns();
    }
    if (mCurrentTool) mCurrentTool->activate();
}

void LevelEditorScreen::onConfirmFloor() {
    endEraser();
    hud().enableNonFloorBtns();
    mTools->floor->deactivate();
    // Takes the grid's whole cell list, not just the cells drawn in this phase.
    mTools->outerWall->placeOuterWalls(mGrid->cells());
    mTools->floor->confirmFloor();
}

void LevelEditorScreen::onCancelFloor() {
    endEraser();
    mTools->floor->cancelFloor();
    hud().enableNonFloorBtns();
    mTools->floor->deactivate();
}

void LevelEditorScreen::endEraser() {
    mTools->eraser->deactivate();
    hud().eraserBtn().setIsOn(false);
}

bool LevelEditorScreen::isFloorPhase() const {
    // The tool alone is not enough, as it stays current after its button goes off. When no tool is
    // current, the button is not looked at.
    return mCurrentTool == mTools->floor.get() && mCurrentButton->isOn();
}

// An empty level has nothing to lose. Otherwise anything in the floor tool's current list counts
// at once, and the rest is compared as text, so an edit undone until the text matches again raises
// no question.
bool LevelEditorScreen::hasUnsavedChanges() const {
    return mTools->holdsAnything() &&
           (!mTools->floor->current.isEmpty() || generateLevelString() != mSavedLevel);
}

void LevelEditorScreen::onBack() {
    discardLevelFor([this] { leave(); });
}

void LevelEditorScreen::onCloseRequest() {
    const auto close = [] { platform::Runtime::current().quit(); };
    // Once the editor is leaving, the question has been settled and the program quits at once.
    // Otherwise a No keeps it running.
    if (isExiting()) return close();
    discardLevelFor(close);
}

void LevelEditorScreen::leave() {
    if (mHidPlatformInfo)
        if (auto* panel = Zirez::instance()->devPanel()) panel->showPlatformInfo();
    mTools->deactivateAll();
    content()->setMouseInput(false);
    if (GameplayScreen* gameplay = GameplayScreen::instance()) {
        giveFocusTo(gameplay->content());
        // exit() still runs on this object after the gameplay screen has given up its reference,
        // so retire must not destroy the editor on the spot.
        platform::retire(gameplay->levelEditorScreen);
    }
    exit();
}

} // namespace zolt
