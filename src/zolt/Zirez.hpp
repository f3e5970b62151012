#pragma once

#include "brax/Game.hpp"
#include "brax/struct/List.hpp"
#include "platform/display/Stage.hpp"
#include "zolt/Base.hpp"
#include "zolt/VideDozadIduvura.hpp"
#include "zolt/ZoltTracker.hpp"

namespace platform {
class ByteArray;
}

namespace brax {
class DevPanel;
class ScreenManager;
class ValueTween;
} // namespace brax

namespace ws {
class QTRVSaveConnector;
class QTRVTrackingConnector;
} // namespace ws

namespace zolt {

class Main;
class RecursionUtils;
class SaveNoticeCtrl;
class SurveyCtrl;

/// The game object. It owns the screens, the sound channels and the player's progress, and fits the stage to
/// the window.
class Zirez : public brax::Game {
public:
    explicit Zirez(Main& program);
    ~Zirez() override;

    /// The running game, or null.
    static Zirez* instance() { return sInstance; }

    /// The level names in the order of play, and a flag for each.
    brax::List<std::string> levelSequence;
    brax::List<bool> completedLevels;
    /// The position of the level being played. Whoever opens a gameplay screen sets it first.
    int levelInd = 0;
    std::string currLevelName;

    brax::ScreenManager& screenManager() const { return *mScreenManager; }
    VideDozadIduvura& videDozadIduvura() { return mSoundChannels; }
    ZoltTracker& zoltTracker() { return mTracker; }
    /// Null but in the developer edition.
    brax::DevPanel* devPanel() const { return mDevPanel.get(); }
    /// Both are null in a program without a platform client.
    ws::QTRVSaveConnector* saveConnector() const { return mSaveConnector.get(); }
    ws::QTRVTrackingConnector* trackingConnector() const { return mTrackingConnector.get(); }
    /// Whether this is the tablet build.
    bool isMobile() const;
    /// Whether the guide has a lesson for the level being played.
    bool isOnTutorial() const { return currLevelName.find("tut") != std::string::npos; }

    void gotoLaunchScreen();
    /// Tints the layer's `mount_mc`: lime for a strong acid, violet for a strong base.
    static void updateLiquidColor(int pH, platform::Sprite& layer);
    void showSurvey();
    void hideSurvey();

    /// Marks, reports and saves the level at `levelInd`, and moves on to the next.
    void updateCompleteLevel();
    /// Saves the position, unless a higher one is saved already.
    void save(int index);
    /// Saves a new game, with no completed level. One that the player confirmed erases the saved progress
    /// on purpose, also on the platform; without the question, further progress found there is kept.
    void resetSave(bool isConfirmed);
    /// Marks the levels that the saved progress covers. Bytes that do not decode count as no progress.
    void load(const platform::ByteArray& bytes);
    /// Over every screen while progress cannot be saved, until it is closed; otherwise null.
    const Ref<SaveNoticeCtrl>& saveNotice() const { return mSaveNotice; }

    void update(brax::TimeSpan& dt) override;
    void dispose() override;

protected:
    void setUp() override;
    void initialize() override;

private:
    static constexpr int NO_LEVEL = -1;

    void connectToPlatform();
    void onSaveKnown();
    void writeSave(bool isConfirmedNewGame);
    /// Tells once, until a save works again, that progress cannot be saved.
    void onSlotWritten(bool isWritten);
    void removeSaveNotice();
    void startGame();
    void fadeTitleMusic();
    void endTitleMusic();
    void becomeTabletApp();
    void fitToWindow();
    void disposeSurvey();
    /// Logs the display path of the object that was clicked. For work on the art; nothing wires it.
    static void traceClickedObject(const platform::Event& click);
    void markCompletedUpTo(int index);

    static inline Zirez* sInstance = nullptr;

    Main& mMain;
    VideDozadIduvura mSoundChannels;
    ZoltTracker mTracker;
    Ref<brax::ScreenManager> mScreenManager;
    Ref<ws::QTRVSaveConnector> mSaveConnector;
    Ref<ws::QTRVTrackingConnector> mTrackingConnector;
    Ref<RecursionUtils> mPathSearch;
    Ref<SurveyCtrl> mSurvey;
    Ref<brax::DevPanel> mDevPanel;
    Ref<brax::ValueTween> mMusicFade;
    /// The highest completed position, as it is saved.
    int mSavedLevel = NO_LEVEL;
    Ref<SaveNoticeCtrl> mSaveNotice;
    /// Saves have failed since the last that worked, and the player has been told.
    bool mIsSaveFailureTold = false;
};

} // namespace zolt
