#pragma once

#include <cstdint>
#include <limits>

#include "platform/display/Stage.hpp"
#include "platform/runtime/Host.hpp"
#include "platform/runtime/HostBridge.hpp"
#include "platform/runtime/UncaughtErrorEvent.hpp"

namespace platform {

class Console;
class HttpSession;
class InputRouter;
class Mixer;

/// The event loop and all that lives as long as it: the stage, the mixer, the tasks that wait. One exists
/// at a time; another may follow it.
///
/// Frames keep to a grid at the stage's frame rate. At rest, when the last frame changed nothing that moves
/// on by itself and every frame listener has said how long it can wait (`restUntil`), the loop sleeps
/// through the frames between: until a task, the end of a sound, or the frame that a listener asked for.
/// Should anything happen meanwhile, the last of those frames runs first, late but with its own time, so
/// that the program sees every frame's time as if none had been put off.
///
/// It raises `UNCAUGHT_ERROR`, and `ACTIVATE` and `DEACTIVATE` as the window gains and loses the focus.
class Runtime final : public EventDispatcher {
public:
    static constexpr double FRAME_MS = 1000 / Stage::FRAME_RATE;
    /// At rest a frame runs at least this often all the same.
    static constexpr double LONGEST_REST_MS = 500;

    explicit Runtime(Host& host);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime() override;

    /// An error when none exists.
    static Runtime& current();
    static bool exists();

    Host& host() const { return mHost; }
    Stage& stage() const { return *mStage; }
    InputRouter& input() const { return *mInput; }
    Mixer& mixer() const { return *mMixer; }
    Console& console() const { return *mConsole; }
    HostBridge& bridge() { return mBridge; }
    /// Made by the first call.
    const Ref<HttpSession>& httpSession();

    SystemInfo info() const { return mHost.info(); }
    std::filesystem::path programFolder() const { return mHost.programFile().parent_path(); }
    /// The "file:" URL of the program's own file.
    std::string programUrl() const;

    /// Runs a function soon, as an event of its own between frames, unless its owner has gone by then.
    template <class Owner, class Function>
    void post(Owner* owner, Function function) {
        postAfter(0, owner, std::move(function));
    }

    template <class Owner, class Function>
    void postAfter(double delayMs, Owner* owner, Function function) {
        postAt(mHost.now() + delayMs, Callback<>(owner, std::move(function)));
    }

    /// `time` is on the host's clock. Tasks of one time run in the order in which they were posted.
    void postAt(double time, Callback<> task);

    /// Calls a function on every turn of the loop, to look at a source outside the process. Keep it only
    /// while an answer is awaited: meanwhile the headless host's clock runs no faster than the real one.
    template <class Owner, class Function>
    void addPoller(Owner* owner, Function function) {
        removePoller(owner);
        mPollers.emplace_back(owner, std::move(function));
    }

    void removePoller(const Object* owner);
    bool isPolling() const;

    /// Runs a function as an event. An exception that leaves it is raised as `UNCAUGHT_ERROR`; when the
    /// outermost event is over, what was parked is released.
    void handle(const std::function<void()>& event);

    /// Turns the loop until `quit`, and gives the exit code.
    int run();
    /// Waits for whatever is due next, but not past `deadline` on the host's clock, and runs it.
    void turn(double deadline = std::numeric_limits<double>::infinity());
    /// When the next task or frame is due, on the host's clock.
    double nextDueTime() const;
    /// How many frames have run, and how many times the loop has turned.
    std::uint64_t frameCount() const { return mFrameCount; }
    std::uint64_t turnCount() const { return mTurnCount; }
    /// When the frame of the grid that comes `count` frames after the latest that is due now is due.
    double timeOfFrame(int count) const { return slotTime(slotAt(mHost.now()) + count); }
    /// When the latest frame that has run was due.
    double lastFrameTime() const { return slotTime(mLastSlot); }
    /// The time on the host's clock as the program sees it: in a frame that runs late, the frame's own.
    double now() const;

    /// For a frame listener, in each frame: as far as it goes, the next frame may wait until `time` on the
    /// host's clock. While any listener leaves a frame unanswered, frames run at the frame rate.
    void restUntil(double time);
    /// In a frame: the next one is to come at the frame rate, as for what moves on every frame.
    void keepAwake() { mStaysAwake = true; }
    /// In a frame: one is to run that many frames of the grid later at the latest.
    void wakeWithinFrames(int frames) { mWakeSlotLimit = std::min(mWakeSlotLimit, mLastSlot + frames); }
    /// How many frames of the grid the frame that runs now stands for: more than one after a rest.
    int framesPassed() const { return mPlayheadFrames; }
    /// Whether the loop sleeps through the frames until the next one that is needed.
    bool isResting() const { return mIsResting; }

    /// Ends the loop. The first exit code stands.
    void quit(int exitCode = 0);
    /// The user asks to close the window. The bridge's "close" decides, as it may first ask about unsaved
    /// work; without one the loop ends at once.
    void requestClose();
    /// Gives up: says why on the error stream and to the user, and quits with exit code 1.
    void fail(const std::string& message);
    /// Empty until `quit`.
    std::optional<int> exitCode() const { return mExitCode; }

    /// Whether the window has the focus. Losing it releases every held key and the button.
    bool isActive() const { return mIsActive; }
    void setActive(bool active);
    /// Calls "pause" or "resume" on the bridge when the state changes.
    void setMinimised(bool minimised);
    bool isMinimised() const { return mIsMinimised; }

private:
    void runPollers();
    void runDueTasks();
    /// The frame that is due now, or one that the rest has put off.
    void runFrame(std::optional<double> lateSlot = std::nullopt);
    void scheduleNextFrame();
    /// Runs the frame that the rest has put off, before anything happens that it should precede.
    void endRest();
    double slotTime(double slot) const;
    /// The number of the latest frame of the grid that is due at `time`.
    double slotAt(double time) const;
    void report(const Error& error);

    Host& mHost;
    std::unique_ptr<Mixer> mMixer;
    Ref<Stage> mStage;
    std::unique_ptr<InputRouter> mInput;
    std::unique_ptr<Console> mConsole;
    HostBridge mBridge;
    Ref<HttpSession> mHttpSession;
    /// By time, then by the order of posting.
    std::map<std::pair<double, std::uint64_t>, Callback<>> mTasks;
    std::uint64_t mTasksPosted = 0;
    std::vector<Callback<>> mPollers;
    std::vector<Ref<DisplayObject>> mFrameListeners;
    std::uint64_t mFrameCount = 0;
    std::uint64_t mTurnCount = 0;
    double mNextFrameTime = 0;
    /// The frame of the grid that ran last, and what the frame that runs now has heard.
    double mLastSlot = -1;
    double mWakeSlot = 0;
    std::optional<double> mLateFrameTime;
    std::size_t mRestAnswers = 0;
    std::size_t mFrameListenerCount = 0;
    double mWakeSlotLimit = 0;
    int mPlayheadFrames = 1;
    double mRestTime = 0;
    bool mStaysAwake = true;
    bool mIsResting = false;
    bool mIsInTurn = false;
    bool mIsInFrame = false;
    int mEventDepth = 0;
    std::optional<int> mExitCode;
    bool mIsActive = true;
    bool mIsMinimised = false;
};

} // namespace platform
