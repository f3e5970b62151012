#include "platform/runtime/Runtime.hpp"

#include <malloc.h>
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/audio/Mixer.hpp"
#include "platform/console/Console.hpp"
#include "platform/core/Parking.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/input/InputRouter.hpp"
#include "platform/io/Url.hpp"
#include "platform/runtime/ErrorStream.hpp"

namespace platform {

namespace {

Runtime* sCurrent = nullptr;

/// Memory that comes fresh from the system is slow at its first use, so the heap keeps some of what is freed.
void keepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
}

} // namespace

Runtime::Runtime(Host& host)
    : mHost(host),
      mMixer(std::make_unique<Mixer>()),
      mStage(make<Stage>()),
      mInput(std::make_unique<InputRouter>(*mStage)),
      mConsole(std::make_unique<Console>()) {
    if (sCurrent) throw Error("Another runtime is still running");
    keepFreedMemory();
    mHost.attach(*this);
    sCurrent = this;
    scheduleNextFrame();
}

Runtime::~Runtime() {
    // The program goes first, while all that its destructors may ask for is still there.
    handle([this] {
        while (mStage->numChildren() > 0) mStage->removeChildAt(0);
    });
    mHost.detach();
    mMixer->stopAll();
    mBridge = {};
    std::exchange(mPollers, {});
    std::exchange(mTasks, {});
    releaseParked();
    mConsole.reset();
    mInput.reset();
    mStage.reset();
    releaseParked();
    sCurrent = nullptr;
}

Runtime& Runtime::current() {
    if (!sCurrent) throw Error("No runtime is running");
    return *sCurrent;
}

bool Runtime::exists() {
    return sCurrent != nullptr;
}

std::string Runtime::programUrl() const {
    return fileUrl(mHost.programFile());
}

void Runtime::postAt(double time, Callback<> task) {
    // The argument order makes a time that is not a number mean now.
    mTasks.emplace(std::pair(std::max(mHost.now(), time), mTasksPosted++), std::move(task));
}

void Runtime::removePoller(const Object* owner) {
    for (Callback<>& poller : mPollers)
        if (poller.owner().is(owner)) poller = {};
}

bool Runtime::isPolling() const {
    return std::ranges::any_of(mPollers, [](const Callback<>& poller) { return bool(poller); });
}

void Runtime::handle(const std::function<void()>& event) {
    if (mEventDepth == 0 && !mIsInFrame) endRest();
    ++mEventDepth;
    try {
        event();
    } catch (const Error& error) {
        report(error);
    } catch (const std::exception& error) {
        report(Error(error.what()));
    } catch (...) {
        report(Error("Unknown error"));
    }
    if (mEventDepth == 1) releaseParked();
    --mEventDepth;
}

void Runtime::report(const Error& error) {
    if (!hasEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR)) return printError(error.toString());
    try {
        dispatchEvent(UncaughtErrorEvent(error));
    } catch (const std::exception& second) {
        printError(fmt::format("{} (while reporting {})", second.what(), error.toString()));
    }
}

int Runtime::run() {
    while (!mExitCode) turn();
    return *mExitCode;
}

double Runtime::nextDueTime() const {
    return mTasks.empty() ? mNextFrameTime : std::min(mNextFrameTime, mTasks.begin()->first.first);
}

double Runtime::now() const {
    return mLateFrameTime.value_or(mHost.now());
}

void Runtime::restUntil(double time) {
    ++mRestAnswers;
    mRestTime = std::min(mRestTime, time);
}

void Runtime::turn(double deadline) {
    ++mTurnCount;
    mIsInTurn = true;
    mHost.waitUntil(std::min(deadline, nextDueTime()));
    runPollers();
    for (const auto& channel : mMixer->collectEnded()) handle([&] { channel->announceEnd(); });
    runDueTasks();
    mIsInTurn = false;
    if (mHost.now() >= mNextFrameTime && !mExitCode) runFrame();
}

void Runtime::runPollers() {
    std::erase_if(mPollers, [](const Callback<>& poller) { return !poller; });
    for (std::size_t i = 0, count = mPollers.size(); i < count; ++i) handle([&] { mPollers[i](); });
}

void Runtime::runDueTasks() {
    // What these tasks post waits for the next turn, so that it cannot hold up the frames.
    const auto end = std::pair(mHost.now(), mTasksPosted);
    while (!mTasks.empty() && mTasks.begin()->first < end && !mExitCode)
        handle([this] { mTasks.extract(mTasks.begin()).mapped()(); });
}

void Runtime::runFrame(std::optional<double> lateSlot) {
    // Frames keep to a fixed grid, so the rate does not drift; those that a stall has missed are dropped.
    // Those that the rest has put off had nothing to show, and the playheads pass them all at once.
    const double slot = lateSlot.value_or(slotAt(mHost.now()));
    const double frames = lateSlot     ? slot - mLastSlot
                          : mIsResting ? std::min(slot, mWakeSlot) - mLastSlot
                                       : 1;
    mLastSlot = slot;
    mNextFrameTime = slotTime(mLastSlot + 1);
    if (lateSlot) mLateFrameTime = slotTime(*lateSlot);
    mIsResting = false;
    mIsInFrame = true;
    mStaysAwake = false;
    mWakeSlotLimit = std::numeric_limits<double>::infinity();
    mRestAnswers = 0;
    mRestTime = std::numeric_limits<double>::infinity();
    ++mFrameCount;

    mPlayheadFrames = static_cast<int>(std::max(frames, 1.0));
    mFrameListenerCount = 0;
    const std::uint64_t arrivals = DisplayObject::arrivals();
    // Each handler takes no more than `this`, so that a frame allocates nothing.
    handle([this] {
        handle([this] { MovieClip::advancePlayheads(mPlayheadFrames); });
        DisplayObject::collectFrameListeners(mFrameListeners);
        for (const auto& listener : mFrameListeners) {
            mFrameListenerCount += listener->countEventListeners(Event::ENTER_FRAME);
            Event event(Event::ENTER_FRAME);
            handle([&] { listener->dispatchHere(event); });
        }
        mFrameListeners.clear();
    });
    handle([this] { mInput->refresh(); });
    handle([this] { mHost.present(); });
    mLateFrameTime.reset();
    mIsInFrame = false;

    const int stillFrames = MovieClip::framesUntilPlayheadsChange();
    // What has come onto the stage in this frame starts to move in the next.
    const bool mayRest = !mStaysAwake && mRestAnswers >= mFrameListenerCount && !isPolling() &&
                         stillFrames > 1 && arrivals == DisplayObject::arrivals() && !mExitCode;
    if (!mayRest) return;
    const double until = std::min(
        {mRestTime, slotTime(mLastSlot) + LONGEST_REST_MS, mHost.now() + mMixer->millisecondsToNextEnd()});
    // The first frame of the grid at or after that time.
    double wake = slotAt(until);
    if (slotTime(wake) < until - 1e-6) ++wake;
    wake = std::min({wake, mLastSlot + stillFrames, mWakeSlotLimit});
    if (wake <= mLastSlot + 1) return;
    mIsResting = true;
    mWakeSlot = wake;
    mNextFrameTime = slotTime(wake);
}

void Runtime::endRest() {
    if (!std::exchange(mIsResting, false)) return;
    // In a turn, a frame that is due now runs after the turn's events, as it would have without the rest.
    // What comes from outside a turn comes after the frames of its time.
    double slot = slotAt(mHost.now());
    if (mIsInTurn && slotTime(slot) >= mHost.now()) --slot;
    if (slot > mLastSlot && !mExitCode) runFrame(slot);
    // That frame may have chosen to rest again, but what comes now may change anything: the loop stays awake
    // until the next frame decides, however long the event takes.
    mIsResting = false;
    mNextFrameTime = slotTime(mLastSlot + 1);
}

double Runtime::slotTime(double slot) const {
    return slot * 1000 / mStage->frameRate();
}

double Runtime::slotAt(double time) const {
    constexpr double ROUNDING = 1e-6;
    return std::floor(time * mStage->frameRate() / 1000 + ROUNDING);
}

void Runtime::scheduleNextFrame() {
    mNextFrameTime = slotTime(slotAt(mHost.now()) + 1);
}

void Runtime::quit(int exitCode) {
    if (!mExitCode) mExitCode = exitCode;
}

void Runtime::fail(const std::string& message) {
    if (mExitCode) return;
    quit(1);
    mMixer->stopAll();
    printError(message);
    mHost.showError(message);
}

void Runtime::setActive(bool active) {
    if (std::exchange(mIsActive, active) == active) return;
    if (!active) handle([this] { mInput->releaseAll(); });
    for (EventDispatcher* target : std::initializer_list<EventDispatcher*>{this, mStage.get()})
        handle([&] { target->dispatchEvent(Event(active ? Event::ACTIVATE : Event::DEACTIVATE)); });
}

void Runtime::requestClose() {
    handle([this] {
        if (!mBridge.call("close")) quit();
    });
}

void Runtime::setMinimised(bool minimised) {
    if (std::exchange(mIsMinimised, minimised) == minimised) return;
    handle([&] { mBridge.call(minimised ? "pause" : "resume"); });
}

} // namespace platform
