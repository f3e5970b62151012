/*
 * Runs a runtime on a clock that moves only through `passTimeUntil`, which also moves the mixer on
 * by the same span, so that sound and time stay in step. The run methods turn the loop until an
 * end time, a condition or an exit code. `attach` has to come first, because `runtime` throws
 * without one. Links and file questions are recorded for the caller to look at.
 */
#include "platform/hosts/headless/HeadlessHost.hpp"

#include <thread>

#include "platform/audio/Mixer.hpp"
#include "platform/data/Random.hpp"
#include "platform/text/Clipboard.hpp"

namespace platform {

void HeadlessHost::attach(Runtime& runtime) {
    mRuntime = &runtime;
    runtime.stage().setWindowSize(mWidth, mHeight);
    Clipboard::disconnect();
    Random::seed(mOptions.seed);
}

void HeadlessHost::detach() {
    mRuntime = nullptr;
    mRenderer.reset();
}

Runtime& HeadlessHost::runtime() const {
    if (!mRuntime) throw Error("The headless host has no runtime");
    return *mRuntime;
}

void HeadlessHost::runFor(double milliseconds) {
    // Once the clock has reached the end, turns go on while anything is due by then, such as what
    // the last event has posted.
    const double end = mNow + milliseconds;
    while ((mNow < end || runtime().nextDueTime() <= end) && !runtime().exitCode()) runtime().turn(end);
}

void HeadlessHost::runFrames(int count) {
    const double end = runtime().timeOfFrame(std::max(count, 0));
    // The small margin keeps rounding in the frame times from asking for one more frame.
    while (runtime().lastFrameTime() < end - 1e-6 && !runtime().exitCode()) {
        // The loop rests through that frame: it runs late, so that what it shows is there to be looked at.
        if (mNow >= end) return runtime().handle([] {});
        runtime().turn(end);
    }
}

bool HeadlessHost::runUntil(const std::function<bool()>& condition, double limitMs) {
    const double end = mNow + limitMs;
    // The condition is tested before the limit, so one that already holds succeeds without a turn,
    // even with a limit of 0.
    while (!condition()) {
        if (mNow >= end || runtime().exitCode()) return false;
        runtime().turn(end);
    }
    return true;
}

void HeadlessHost::waitUntil(double time) {
    if (time <= mNow) return;
    // While the runtime is polling, the wait takes real time too; otherwise the clock simply
    // jumps.
    if (runtime().isPolling())
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(time - mNow));
    passTimeUntil(time);
}

void HeadlessHost::passTimeUntil(double time) {
    const double before = std::exchange(mNow, time);
    if (!mListeningSince) return runtime().mixer().skip(time - before);
    const std::size_t heard = mHeard.size();
    // The length is reckoned from the start of listening, so rounding does not add up. At a rate
    // of 44100, ten steps of 1 ms give 441 samples; rounding each step's 44.1 would give 440.
    mHeard.resize(std::llround((time - *mListeningSince) * Mixer::RATE / 1000));
    runtime().mixer().mix(std::span(mHeard).subspan(heard));
}

std::vector<Sample> HeadlessHost::listen(double milliseconds) {
    mListeningSince = mNow;
    runFor(milliseconds);
    mListeningSince.reset();
    // This also empties mHeard, from whose length the next listening counts.
    return std::exchange(mHeard, {});
}

std::filesystem::path HeadlessHost::storageFolder() const {
    if (mOptions.storageFolder.empty()) throw Error("The headless host was given no storage folder");
    return mOptions.storageFolder;
}

bool HeadlessHost::openLink(const std::string& url) {
    mLinks.push_back(url);
    return true;
}

void HeadlessHost::chooseFile(const FileQuestion& question, std::function<void(const FileChoice&)> answer) {
    mQuestions.push_back(question);
    Answer given;
    if (!mAnswers.empty()) {
        given = std::move(mAnswers.front());
        mAnswers.pop_front();
    }
    // Posted rather than called here, so the answer comes from the loop, as with a real dialog.
    runtime().postAfter(given.afterMs, mRuntime,
                        [answer = std::move(answer), choice = given.choice] { answer(choice); });
}

} // namespace platform
