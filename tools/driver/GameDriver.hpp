#pragma once

#include "brax/ui/screen/Screen.hpp"
#include "platform/hosts/headless/HeadlessHost.hpp"
#include "zolt/Base.hpp"
#include "zolt/Edition.hpp"

namespace zolt {
class GameplayScreen;
class Zirez;
class ZirezPreloader;
} // namespace zolt

namespace tools {

using platform::Ref;

/// Runs the real game on the headless host and works it as a player does, by key and pointer events. A move
/// that cannot be made, or a wait that does not end, is an `Error`. One driver exists at a time.
class GameDriver : public platform::Object {
public:
    struct Options {
        /// Without folders, it takes this build's dist/ and a new storage folder that goes with the driver.
        platform::HeadlessHost::Options host;
        zolt::Edition edition;
    };

    /// Launches the game; nothing has run yet.
    explicit GameDriver(Options options);
    GameDriver() : GameDriver(Options()) {}
    ~GameDriver() override;
    /// Ends the game, as the driver's own end does, so that `takeFaults` can tell of what that brings up.
    void dispose();

    platform::HeadlessHost& host() { return mHost; }
    platform::Stage& stage() const { return mRuntime->stage(); }
    /// It goes with the driver.
    const std::filesystem::path& scratchFolder() const { return mScratchFolder; }
    /// Fails before the game object exists.
    zolt::Zirez& zirez() const;

    /// The front screen if it is a `T`, or null.
    template <class T>
    T* findScreen() const {
        return dynamic_cast<T*>(frontScreen());
    }

    /// Waits until the front screen is a `T` and is shown.
    template <class T>
    T& awaitScreen() {
        waitUntil(platform::localClassName(typeid(T)) + " to show", [this] {
            return findScreen<T>() && frontScreen()->screenState() == brax::ScreenState::ACTIVE;
        });
        return *findScreen<T>();
    }

    /// `what` completes "Waited in vain for ". The condition is looked at after every event and every frame
    /// of the grid, which then runs even if the loop would rest through it, so that a wait ends at the same
    /// moment and on the same picture whether the loop rests or not.
    void waitUntil(const std::string& what, const std::function<bool()>& condition, double limitMs = 30'000);
    /// The number of the latest frame of the grid whose time has come, whether it has run or the loop rests
    /// through it: what the waits count.
    std::int64_t gridFrame() const;

    /// Whether a press at that point of the stage reaches the object or a part of it.
    bool reaches(platform::Point point, const platform::DisplayObject& object) const;
    /// Such a point; none when the object is covered or takes no pointer.
    std::optional<platform::Point> reachablePoint(const platform::DisplayObject& object) const;
    /// Waits until the object can be reached and has come to rest, and moves the pointer onto it.
    platform::Point hover(platform::DisplayObject& object);
    void click(platform::DisplayObject& object);

    // The ways between the screens.
    void awaitTitle();
    /// From the title, through the question if it comes, to the intro.
    void startNewGame();
    void skipCutscene();
    /// From the title.
    void openLevelSelect();
    /// From the level select screen; levels count from 1.
    zolt::GameplayScreen& chooseLevel(int number);

    // Short cuts that no player has: they replace whatever screen is showing.
    /// A level of the campaign.
    zolt::GameplayScreen& openLevel(const std::string& name);
    /// Any level string, as a campaign of one level. The name decides on early-level rules and the guide.
    zolt::GameplayScreen& openLevelText(std::string_view text, const std::string& name = "room");

    /// Uncaught errors, missing sounds and fatal messages since the last call. The game shows none of them.
    std::vector<std::string> takeFaults();
    /// The ids of the sounds, and the names of the learning tasks, in the order in which they came.
    std::vector<std::string> sounds;
    std::vector<std::string> tasks;

    void saveScreenshot(const std::filesystem::path& file) const { mHost.screenshot().writePng(file); }

private:
    brax::Screen* frontScreen() const;
    /// Runs the frame of the grid whose time has come now if the loop has put it off.
    void showFrameDueNow();
    void watchForFaults();
    zolt::GameplayScreen& showGameplay(const Ref<zolt::GameplayScreen>& screen);

    std::filesystem::path mScratchFolder;
    platform::HeadlessHost mHost;
    std::optional<platform::Runtime> mRuntime;
    Ref<zolt::ZirezPreloader> mProgram;
    std::vector<std::string> mFaults;
    std::size_t mShownErrorsTaken = 0;
    bool mWatchesTasks = false;
};

} // namespace tools
