/*
 * Sets up the gameplay screen, wires its layers, HUD and menu, and drives the build at each
 * update. `setUp` makes the popups, the shutters and the retry timer; `loadContent` fetches the
 * main art, prepares it and only then opens a level, which needs the layers in place. From then on
 * `update` passes time to the content first, then to cubes, avatar, controllers and dispensers.
 * `isAtRest` gathers the state of all these into one answer.
 */
#include "zolt/ui/screens/GameplayScreen.hpp"

#include "brax/display/DisplayUtils.hpp"
#include "brax/display/SpriteRenderer.hpp"
#include "platform/console/Console.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/controllers/flammability/Gas.hpp"
#include "zolt/controllers/playerMovement/KeyboardMovement.hpp"
#include "zolt/controllers/playerMovement/MouseMovement.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/ui/controls/AvatarCtrl.hpp"
#include "zolt/ui/controls/BurnieBlockCtrl.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/CubeDispenserCtrl.hpp"
#include "zolt/ui/controls/HudCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"
#include "zolt/utils/RoomArt.hpp"

namespace zolt {

using platform::MouseEvent;

namespace {

/// Where cell (0, 0) lies in the content.
constexpr platform::Point GRID_ORIGIN{61, 76};

/// A layer that is laid out in the grid's coordinates.
struct GridLayer {
    // NONE shuts out the layer and its contents, CHILDREN lets only the contents take the pointer,
    // ALL lets both.
    enum class Pointer { NONE, CHILDREN, ALL };

    const char* name;
    Pointer pointer = Pointer::NONE;
    // Such a layer has children that belong to the art and not to a build, so `emptyLayers` passes
    // it by.
    bool hasOwnArt = false;
};

constexpr GridLayer GRID_LAYERS[] = {
    {.name = "floorLayer_mc", .pointer = GridLayer::Pointer::ALL},
    {.name = "wallLayer_mc"},
    {.name = "objectLayer_mc", .pointer = GridLayer::Pointer::CHILDREN},
    {.name = "charLayer_mc", .pointer = GridLayer::Pointer::CHILDREN},
    {.name = "liquidLayer_mc"},
    {.name = "deviceLayer_mc", .pointer = GridLayer::Pointer::CHILDREN},
    {.name = "shadowLayer_mc", .hasOwnArt = true},
    {.name = "overlayLayer_mc", .hasOwnArt = true},
    {.name = "gasLayer_mc"},
    {.name = "tooltipLayer_mc"},
    {.name = "litmusLayer_mc"},
};

} // namespace

GameplayScreen::GameplayScreen(brax::List<std::string> levelSequence, std::string levelName)
    : mLevelSequence(std::move(levelSequence)), mLevelName(std::move(levelName)) {}

void GameplayScreen::setUp() {
    Screen::setUp();
    sInstance = refTo(this);
    Zirez::instance()->videDozadIduvura().keepDronePlaying();

    mRestartInLevelAnim = RoomArt::ofScreen("ResetShuttersAnimation");
    cubeTooltip = makePopup("InteractionTooltip", &GameplayScreen::onCubeTooltipOff);
    dispenserTooltip = makePopup("InteractionTooltip", &GameplayScreen::onDispenserTooltipOff);
    avatarOuchTimer = make<platform::Timer>(RETRY_WAIT_MS, 1);
    avatarOuchTimer->addEventListener(platform::Timer::TIMER_COMPLETE, this,
                                      &GameplayScreen::ouchTimerComplete);
}

// The popup is not put on display here. Its handler gets no argument to tell which popup has
// closed, so each popup needs its own.
Ref<brax::GuiControl> GameplayScreen::makePopup(const std::string& symbol, void (GameplayScreen::*onOff)()) {
    auto popup = RoomArt::ofScreen(symbol);
    popup->addFrameDelegate("off", this, onOff);
    return popup;
}

void GameplayScreen::onCubeTooltipOff() {
    cubeTooltip->removeFromParent();
}

void GameplayScreen::onDispenserTooltipOff() {
    dispenserTooltip->removeFromParent();
}

void GameplayScreen::onCubeSelectPopupOff() {
    cubeSelectPopup->removeFromParent();
}

void GameplayScreen::loadContent() {
    Screen::loadContent();
    mContent = RoomArt::ofScreen("GameplayGUI");
    intro = RoomArt::ofScreen("IntroOverlay");
    mFader = RoomArt::ofScreen("CrossfadeOverlay");
    mFader->addFrameDelegate("off", this, &GameplayScreen::onFaderOff);

    prepareLayers();
    wireHudAndMenu();
    wireDeveloperBar();
    infoLayer().stopAt("off");
    GameData::HELP_ON = true;
    Zirez::instance()->hideSurvey();

    // If either is missing, both are replaced: a level name given without a sequence is dropped,
    // and the first level of the game's own sequence opens.
    if (mLevelSequence.isEmpty() || mLevelName.empty()) {
        mLevelSequence = parseSequence(brax::ContentManager::getContent<std::string>("data/final"));
        mLevelName = mLevelSequence.first();
    }
    // A name that the sequence lacks gives -1, which would turn into a huge index when cast. It
    // becomes 0, while the level opened is still the one named.
    sequenceIDX = static_cast<std::size_t>(std::max(0, mLevelSequence.indexOf(mLevelName)));
    openLevel(mLevelName);
}

void GameplayScreen::prepareLayers() {
    for (const GridLayer& layer : GRID_LAYERS) {
        auto& clip = mContent->clip(layer.name);
        // All grid layers share one origin, so a position in one means the same place in another.
        clip.setPosition(GRID_ORIGIN);
        clip.setMouseEnabled(layer.pointer == GridLayer::Pointer::ALL);
        clip.setMouseChildren(layer.pointer != GridLayer::Pointer::NONE);
    }
}

void GameplayScreen::emptyLayers() {
    for (const GridLayer& layer : GRID_LAYERS)
        if (!layer.hasOwnArt) brax::DisplayUtils::removeAllChildren(mContent->clip(layer.name));
}

void GameplayScreen::wireHudAndMenu() {
    HudCtrl& hud = hudLayer();
    // The HUD gets the restart button and answers through `onManualRestart`; the other two menu
    // buttons also get click handlers of this screen.
    hud.init(lvlSelectBtn(), restartBtn(), resumeBtn(), menuLayer());
    hud.onManualRestart.addDelegate(this, &GameplayScreen::resetManual);
    hud.onCoupleChange.addDelegate(this, &GameplayScreen::onHudCoupleChange);
    hud.menuBtn().addEventListener(MouseEvent::CLICK, this, &GameplayScreen::onMenuClick);
    lvlSelectBtn().addEventListener(MouseEvent::CLICK, this, &GameplayScreen::onLvlSelectClick);
    resumeBtn().addEventListener(MouseEvent::CLICK, this, &GameplayScreen::onResumeClick);
}

HudCtrl& GameplayScreen::hudLayer() const {
    return mContent->child<HudCtrl>("hudLayer_mc");
}

brax::Button& GameplayScreen::restartBtn() const {
    return menuLayer().child<brax::Button>("restartBtn_mc");
}

brax::Button& GameplayScreen::lvlSelectBtn() const {
    return menuLayer().child<brax::Button>("lvlSelectBtn_mc");
}

brax::Button& GameplayScreen::resumeBtn() const {
    return menuLayer().child<brax::Button>("resumeBtn_mc");
}

CubeCtrl* GameplayScreen::getCubeByGridIDX(int x, int y) const {
    return GridUtils::findOnCell(mCubes, x, y);
}

BurnieBlockCtrl* GameplayScreen::getBurnieByGridIDX(int x, int y) const {
    return GridUtils::findOnCell(mBurnieBlocks, x, y);
}

bool GameplayScreen::isAtRest() const {
    // Most children of the object layer need not be burnable; those that fail the cast count as
    // not burning.
    const auto burns = [](const Ref<platform::DisplayObject>& object) {
        const auto burnable = as<BurnableCtrl>(object);
        return burnable && burnable->isBurning();
    };
    // The controllers are null whenever the avatar is, so the avatar is tested before they are
    // read.
    const bool walks = avatar && (keyboardMovement->walkTween || mouseMovement->walkTween);
    // The fader and the shutters are made once and kept; having a parent is what tells that they
    // are on display.
    const bool covered = mPhaseCtrl || mFlamGame || showsCubeSelectPopup() || mFader->parent() ||
                         mRestartInLevelAnim->parent();
    return !walks && !covered && mHurt.empty() && std::ranges::none_of(objectLayer().children(), burns) &&
           std::ranges::none_of(mReleasedGases.iterator(), &Gas::isBusy) &&
           std::ranges::none_of(dispensers.iterator(), &CubeDispenserCtrl::isDispensing);
}

// The cubes, the avatar and the dispensers are updated with the content too: their art runs at double speed.
void GameplayScreen::update(brax::TimeSpan& dt) {
    Screen::update(dt);
    // Updates may come before `loadContent` has fetched the art.
    if (!mContent) return;
    mContent->update(dt);
    // Runs over a copy, so that a cube may leave `mCubes` during its own update.
    for (const auto& cube : mCubes.clone()) cube->update(dt);
    // Any of these steps may win the level, and so replace or remove the controllers.
    if (avatar) avatar->update(dt);
    if (mouseMovement) mouseMovement->update(dt);
    if (keyboardMovement) keyboardMovement->update(dt);
    // The editor covers this screen while it is open and must keep the keyboard.
    if (!levelEditorScreen) takeFocus();
    for (const auto& dispenser : dispensers) dispenser->update(dt);
}

void GameplayScreen::takeFocus() {
    platform::Stage* stage = mContent->stage();
    // Asked at every update, so focus lost to a click elsewhere comes back with the next one. The
    // console keeps it while someone types there.
    if (!stage || stage->focus() == mContent.get() || platform::Console::current().hasFocus()) return;
    // Keeps the stage from drawing a focus frame round the whole content.
    mContent->focusRect = false;
    stage->setFocus(mContent.get());
}

void GameplayScreen::render(brax::SpriteRenderer& renderer) {
    Screen::render(renderer);
    if (mContent) renderer.render(mContent);
}

} // namespace zolt
