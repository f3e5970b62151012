#pragma once

#include "brax/ui/GuiControl.hpp"
#include "brax/ui/screen/Screen.hpp"
#include "zolt/model/Level.hpp"
#include "zolt/model/LevelEntry.hpp"
#include "zolt/utils/GridUtils.hpp"

namespace brax {
class Button;
}

namespace platform {
class Event;
class FileDialog;
struct FileFilter;
class Timer;
} // namespace platform

namespace zolt {

class AvatarCtrl;
class BurnerCtrl;
class BurnieBlockCtrl;
class CubeDispenserCtrl;
class CubeOverlay;
class FlamMinigameCtrl;
class FlameSwitchCtrl;
class Gas;
class HelpSystem;
class HudCtrl;
class KeyboardMovement;
class LevelData;
class LevelEditorScreen;
class LiquidChange;
class LiquidHolderCtrl;
class MouseMovement;
class PhaseCtrl;

/// The screen on which levels are played, one after the other, until the player leaves or the sequence ends.
///
/// It owns one *build* at a time: all that was made from a level string. Every retry, restart and change of
/// level discards the build and makes a new one, often from inside a callback of the old one.
class GameplayScreen : public brax::Screen {
public:
    template <class T>
    using Things = brax::List<Ref<T>>;

    /// Without arguments it plays the game's own sequence from the start.
    explicit GameplayScreen(brax::List<std::string> levelSequence = {}, std::string levelName = {});

    /// The screen made last; null once it is gone.
    static GameplayScreen* instance() { return sInstance.lock().get(); }
    /// The walls of the build.
    static inline Level CURR_LEVEL;
    /// Whether the level of that name comes before cubes learn to change phase.
    static bool isEarlyLevel(std::string_view name);

    // The build. The avatar and the controllers are null while the room is empty.
    Ref<AvatarCtrl> avatar;
    Ref<KeyboardMovement> keyboardMovement;
    Ref<MouseMovement> mouseMovement;
    Things<CubeDispenserCtrl> dispensers;
    Things<LiquidHolderCtrl> liquidHolders;
    const TileList& allTileCtrls() const { return *mTileCtrls; }
    CubeList& cubes() { return mCubes; }
    Things<BurnieBlockCtrl>& burnieBlocks() { return mBurnieBlocks; }
    /// The clouds that lie in the room.
    Things<Gas>& flammableGases() { return mFlammableGases; }
    CubeCtrl* getCubeByGridIDX(int x, int y) const;
    BurnieBlockCtrl* getBurnieByGridIDX(int x, int y) const;

    /// The overlay in which the guide's panels open.
    Ref<brax::GuiControl> intro;
    Ref<brax::GuiControl> dispenserTooltip;
    /// The choice of cube of the dispenser clicked last; null before the first click.
    Ref<brax::GuiControl> cubeSelectPopup;
    /// The editor, while it covers this screen.
    Ref<LevelEditorScreen> levelEditorScreen;

    brax::GuiControl& content() const { return *mContent; }
    platform::MovieClip& objectLayer() const { return mContent->clip("objectLayer_mc"); }
    platform::MovieClip& gasLayer() const { return mContent->clip("gasLayer_mc"); }
    platform::MovieClip& tooltipLayer() const { return mContent->clip("tooltipLayer_mc"); }
    platform::MovieClip& halvidLayer() const { return mContent->clip("halvidLayer_mc"); }
    platform::MovieClip& editorHud() const { return mContent->clip("editorHudLayer_mc"); }
    platform::MovieClip& loadBtn() const { return editorHud().clip("load_btn"); }
    platform::MovieClip& editBtn() const { return editorHud().clip("edit_btn"); }
    platform::MovieClip& loadSeqBtn() const { return editorHud().clip("loadSeq_btn"); }
    HudCtrl& hudLayer() const;
    brax::GuiControl& menuLayer() const { return mContent->child<brax::GuiControl>("menuLayer_mc"); }
    platform::MovieClip& menuLayerBackground() const { return menuLayer().clip("background_mc"); }
    brax::Button& restartBtn() const;
    brax::Button& lvlSelectBtn() const;
    brax::Button& resumeBtn() const;

    const std::string& currLevelName() const { return mCurrLevelName; }
    /// Whether the level on screen has a lesson. A level file has none, whatever name it keeps.
    bool isOnTutorial() const;
    /// The open phase-change dialog, or null.
    PhaseCtrl* phaseCtrl() const { return mPhaseCtrl.get(); }
    /// The running minigame, or null.
    FlamMinigameCtrl* flamGame() const { return mFlamGame.get(); }
    /// How the avatar was hurt first; empty unless the retry is awaited.
    const std::string& hurt() const { return mHurt; }
    /// Whether no walk, dialog, fire, gas, new cube or transition is under way.
    bool isAtRest() const;

    void loadContent() override;
    void update(brax::TimeSpan& dt) override;
    void render(brax::SpriteRenderer& renderer) override;
    /// Discards the build at once.
    void exit() override;

    /// Shows the hurt, and builds the level again a moment later.
    void resetBecauseHurt(const std::string& hurt);
    void resetManual(bool withTutorial);
    void onLvlSelectClick();
    void pauseMovement();
    /// Closes the pause menu and leaves the room still, for what comes next to let it go.
    void closeMenu();
    /// Does nothing while the pause menu is open, the avatar is hurt or the fader is up.
    void resumeMovement();

    /// Lets a cube hurt the avatar and, when it has an overlay, be hovered and configured.
    void addListenersForNewCube(CubeCtrl& cube);
    /// Makes one body of a gas that has just spread and every cloud that it met: gas that touches is one
    /// cloud.
    void updateGasLists(Gas& gas);
    /// Closes the dispensers' tooltip and popup.
    void closeDispenserPanels();

protected:
    void setUp() override;

private:
    using Entries = std::vector<LevelEntry>;

    /// Why the guide speaks.
    enum class GuideCue { FIRST_LEVEL, NEXT_LEVEL, RESTART };
    /// Whether a build draws new looks for its floor tiles.
    enum class Floor { NEW, AS_BEFORE };

    static constexpr std::string_view LOG_TAG = "LEVEL";
    static constexpr double RETRY_WAIT_MS = 1000;

    // Layers and wiring: GameplayScreen.cpp.
    platform::MovieClip& floorLayer() const { return mContent->clip("floorLayer_mc"); }
    platform::MovieClip& wallLayer() const { return mContent->clip("wallLayer_mc"); }
    platform::MovieClip& liquidLayer() const { return mContent->clip("liquidLayer_mc"); }
    /// Burners, switches, dispensers and lifts on wet cells, above the liquid, as cubes stand in it.
    platform::MovieClip& deviceLayer() const { return mContent->clip("deviceLayer_mc"); }
    platform::MovieClip& avatarLayer() const { return mContent->clip("charLayer_mc"); }
    platform::MovieClip& infoLayer() const { return mContent->clip("infoLayer_mc"); }
    /// Art that is taken off the display by the handler when it has closed.
    Ref<brax::GuiControl> makePopup(const std::string& symbol, void (GameplayScreen::*onOff)());
    void onCubeTooltipOff();
    void onDispenserTooltipOff();
    void onCubeSelectPopupOff();
    void prepareLayers();
    void emptyLayers();
    void wireHudAndMenu();
    void takeFocus();

    // Loading a level and introducing it: GameplayScreenLevels.cpp.
    /// The names between commas and line breaks, trimmed; blank ones are left out.
    static brax::List<std::string> parseSequence(std::string_view text);
    void openLevel(const std::string& name);
    void loadLevelByName(const std::string& name);
    void onLoadComplete(std::string levelString);
    /// A level file keeps the name of the level that it replaced, but has no sequence and no such limits.
    bool isEarlyLevels() const { return isEarlyLevel(mCurrLevelName) && !mLevelSequence.isEmpty(); }
    void introduceLevel(GuideCue cue);
    void openIntro();
    void showGuide(GuideCue cue);
    void onHalvidDone(const std::string& voiceOver);
    void playVO();
    void announce(const LevelData& objective);

    // The build: GameplayScreenBuild.cpp and GameplayScreenObjects.cpp.
    static bool hasAvatar(const Entries& entries);
    void parseLevelString(std::string levelString, Floor floor);
    void doResetCode();
    void closeOverlays();
    void discardBuild();
    void parseWalls(const Entries& entries);
    void parseFloorTiles(const Entries& entries);
    void chooseFloorLooks(Floor floor);
    void pairBurners();
    void initOtherStuff();
    void parseEverythingElse(const Entries& entries);
    void placeObject(const LevelEntry& entry, TileCtrl& tile);
    void placeCube(TileCtrl& tile, bool flammable);
    void placeBlock(TileCtrl& tile);
    void placeBurner(TileCtrl& tile, int color);
    void placeSwitch(TileCtrl& tile, int color);
    void placeDispenser(TileCtrl& tile, int cubeCount);
    void placeAvatar(TileCtrl& tile);
    void placeLift(TileCtrl& tile);
    void placeLiquid(TileCtrl& tile, const LevelEntry& entry);
    /// Puts what stands on the floor of the cell above the liquid, which would hide it.
    void standAboveLiquid(const TileCtrl& tile);
    /// Counts it among those that the build could not read.
    void warnOfSkipped(const LevelEntry& entry, std::string_view reason);
    /// Tells the stage which dialogs and effects the build can bring up.
    void forecastArt() const;

    // Pausing, losing, winning and leaving: GameplayScreenFlow.cpp.
    void onMenuClick();
    void onResumeClick();
    void ouchTimerComplete();
    void rebuild();
    void showFader(std::string_view message);
    void onFaderOff();
    /// The shutters' two watches: for "on", which rebuilds behind them, then for "off".
    void mRestartInLevelAnim_onEnterFrame();
    void mRestartInLevelAnim_onOff();
    void removeShutters();
    void doReset(bool withTutorial);
    void onSuccess();
    void leaveFor(const Ref<brax::Screen>& next);
    void destroy();

    // Cubes: GameplayScreenCubes.cpp.
    void onHudCoupleChange();
    void showTooltip(const Ref<brax::GuiControl>& tooltip, const platform::DisplayObject& at);
    static void hidePopup(brax::GuiControl& popup);
    void onCubeOver(const CubeOverlay& overlay);
    void onCubeOut(const CubeOverlay& overlay);
    void onCubeConfigure(const CubeOverlay& overlay);
    void onCubeIgnite(const CubeCtrl& cube);
    void onStateChange(const std::string& state);
    void onPhaseSelectComplete(const std::string& state);
    void onPhaseCtrlCancel();
    void phaseCtrlRemoved(const platform::Event& event);
    void evaporate(const Ref<CubeCtrl>& cube);
    void melt(CubeCtrl& cube);

    // Dispensers: GameplayScreenDispensers.cpp.
    void addListenersForDispenser(CubeDispenserCtrl& dispenser);
    void onDispenserOver(const CubeDispenserCtrl& dispenser);
    void onDispenserOut();
    void onDispenserInteract(CubeDispenserCtrl& dispenser);
    bool showsCubeSelectPopup() const { return cubeSelectPopup && cubeSelectPopup->parent(); }
    void openCubeSelectPopup(CubeDispenserCtrl& dispenser);
    void clearCubeSelectPopUp();
    /// Where the avatar stands, or where its step ends.
    const TileCtrl& avatarTile() const;
    /// Whether the chosen dispenser can reach the avatar there.
    bool isDispenserStillInReach() const;
    void onNormalCubeSelect();
    void onFlamCubeSelect();
    void onFlamGameComplete(bool won);

    // The developer bar: GameplayScreenDeveloperBar.cpp.
    using FileHandler = void (GameplayScreen::*)();
    void wireDeveloperBar();
    void onEdit();
    void askForFile(const platform::FileFilter& filter, FileHandler onLoaded);
    void onLoadLevel();
    void fileLoadComplete();
    void loadSequence();
    void onSeqLoadComplete();
    void refuseFile(const std::string& reason);

    static inline Weak<GameplayScreen> sInstance;

    brax::List<std::string> mLevelSequence;
    std::size_t sequenceIDX = 0;
    /// The level that the screen opens with.
    std::string mLevelName;
    std::string mCurrLevelName;
    std::string currLevelString;
    /// False once a level or a sequence has come from a file.
    bool mRecordsProgress = true;
    brax::List<int> currArtFrames;

    Ref<brax::GuiControl> mContent;
    Ref<brax::GuiControl> mFader;
    Ref<brax::GuiControl> cubeTooltip;
    /// The shutters.
    Ref<brax::GuiControl> mRestartInLevelAnim;
    bool mWithTutorialHold = false;
    bool mMenuIsOpen = false;
    std::string mHurt;
    Ref<platform::Timer> avatarOuchTimer;
    Ref<platform::FileDialog> fileToLoad;

    Ref<TileList> mTileCtrls = make<TileList>();
    /// What the latest build made of its level string.
    LevelReading mReading;
    Ref<PuddleList> mPuddles = make<PuddleList>();
    CubeList mCubes;
    Things<BurnieBlockCtrl> mBurnieBlocks;
    Things<Gas> mFlammableGases;
    /// Every gas of the build, whatever has become of it.
    Things<Gas> mReleasedGases;
    Things<platform::MovieClip> mPortals;
    Things<BurnerCtrl> mBurners;
    Things<FlameSwitchCtrl> mFlameSwitches;
    Ref<LiquidChange> liquidChange;
    Ref<HelpSystem> mHelpSystem;

    /// The cube whose dialog has not given its result yet.
    Ref<CubeCtrl> selectedCube;
    Ref<PhaseCtrl> mPhaseCtrl;
    CubeDispenserCtrl* dispenserSelected = nullptr;
    Ref<FlamMinigameCtrl> mFlamGame;
};

} // namespace zolt
