#pragma once

#include <deque>

#include "platform/audio/Sample.hpp"
#include "platform/input/KeyboardEvent.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/runtime/Runtime.hpp"

namespace platform {

/// A host without a window, for tests and tools. Its clock jumps from event to event, so minutes of play
/// take a moment and go the same way every time. It draws and decodes nothing unless asked to.
class HeadlessHost final : public Host {
public:
    struct Options {
        /// Where the content lies; the working folder when empty.
        std::filesystem::path programFolder;
        /// Without one, using storage is an error.
        std::filesystem::path storageFolder;
        std::uint32_t seed = 1;
        SystemInfo info;
        /// What the calendar says at the start: 1 January 2026.
        double epochTime = 1'767'225'600'000;
    };

    explicit HeadlessHost(Options options) : mOptions(std::move(options)) {}

    /// The options may be changed at any time; the seed counts only as a runtime begins.
    Options& options() { return mOptions; }

    // Time. Each of these ends early when the runtime quits.
    /// Runs all that is due in that time. `runFor(0)` delivers what has been posted.
    void runFor(double milliseconds);
    /// Lets that many frames of the grid pass, whether or not the loop rests through them.
    void runFrames(int count);
    /// False when the condition is still not met after `limitMs` of the host's time.
    bool runUntil(const std::function<bool()>& condition, double limitMs = 60'000);
    /// Lets time pass in which nothing runs, as when the computer is busy or asleep.
    void stall(double milliseconds) { passTimeUntil(mNow + milliseconds); }

    // Input, delivered at once. Points are in the stage's units.
    void movePointer(Point point);
    void pressPointer(Modifiers modifiers = {});
    void releasePointer(Modifiers modifiers = {});
    /// Moves there, presses and releases.
    void click(Point point);
    /// Clicks the middle of an object's bounds, whatever lies on top there.
    void click(const DisplayObject& object) { click(object.getBounds(nullptr).centre()); }
    /// The pointer leaves the window.
    void removePointer();
    void turnWheel(int lines);
    /// Pressing a key that is held repeats it, as a desktop does while the key stays down.
    void pressKey(int keyCode, Modifiers modifiers = {});
    void releaseKey(int keyCode, Modifiers modifiers = {});
    void tapKey(int keyCode, Modifiers modifiers = {});
    /// Text input alone, a character at a time, without key events.
    void type(std::string_view text);

    // The window.
    void resize(int width, int height);
    void setFocused(bool focused) { runtime().setActive(focused); }
    void setMinimised(bool minimised) { runtime().setMinimised(minimised); }
    /// The close button of the window's frame.
    void requestClose() { runtime().requestClose(); }

    /// Repaints what has changed since the last call, as a window does after each frame.
    const Bitmap& paint();
    Renderer& renderer();
    /// Called at the end of each frame, where a window would paint.
    std::function<void()> onPresent;
    /// The window's picture as it looks at rest.
    Bitmap screenshot() const;

    /// Runs for that time, and gives what the speakers played meanwhile, at `Mixer::RATE`.
    std::vector<Sample> listen(double milliseconds);

    /// Scripts the answer to the next file dialog, which the user gives that long after it opens; one without
    /// an answer is cancelled.
    void answerFileDialog(std::filesystem::path path, double afterMs = 0) {
        mAnswers.push_back({{std::move(path)}, afterMs});
    }
    const std::vector<FileQuestion>& fileDialogs() const { return mQuestions; }
    const std::vector<std::string>& openedLinks() const { return mLinks; }
    const std::vector<std::string>& shownErrors() const { return mErrors; }

    void attach(Runtime& runtime) override;
    void detach() override;
    double now() const override { return mNow; }
    double epochTime() const override { return mOptions.epochTime + mNow; }
    void waitUntil(double time) override;
    void present() override;
    SystemInfo info() const override { return mOptions.info; }
    std::filesystem::path programFile() const override { return mOptions.programFolder / "zolt"; }
    std::filesystem::path storageFolder() const override;
    bool openLink(const std::string& url) override;
    void showError(const std::string& message) override { mErrors.push_back(message); }
    void chooseFile(const FileQuestion& question, std::function<void(const FileChoice&)> answer) override;

private:
    Runtime& runtime() const;
    void inject(const std::function<void(InputRouter&)>& input);
    void passTimeUntil(double time);

    Options mOptions;
    Runtime* mRuntime = nullptr;
    double mNow = 0;
    int mWidth = Stage::AUTHORED_WIDTH;
    int mHeight = Stage::AUTHORED_HEIGHT;
    Ref<Renderer> mRenderer;
    Bitmap mWindow;
    /// While `listen` runs: when it began, and what it has heard.
    std::optional<double> mListeningSince;
    std::vector<Sample> mHeard;
    struct Answer {
        FileChoice choice;
        double afterMs = 0;
    };
    std::deque<Answer> mAnswers;
    std::vector<FileQuestion> mQuestions;
    std::vector<std::string> mLinks;
    std::vector<std::string> mErrors;
};

} // namespace platform
