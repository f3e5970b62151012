#include <csignal>
#include <deque>

#include <gmock/gmock.h>

#include "Demo.hpp"
#include "platform/hosts/desktop/Desktop.hpp"
#include "platform/io/FileDialog.hpp"
#include "platform/io/Files.hpp"
#include "support/XServer.hpp"

namespace platform {
namespace {

using testing::HasSubstr;

/// Runs the desktop host in a real window on an X server of its own, whose screen the window just fills.
class Desktop : public testing::Test, public Object {
protected:
    /// What to do, and what must come true before the next step.
    struct Step {
        std::function<void()> act;
        std::function<bool()> isDone;
    };

    void SetUp() override {
        setVariable("DISPLAY", screen.display());
        setVariable("SDL_VIDEODRIVER", "x11");
        setVariable("SDL_AUDIODRIVER", "none-at-all");
    }

    void TearDown() override {
        for (const auto& [name, value] : mSavedVariables)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    void setVariable(const std::string& name, const std::string& value) {
        const char* before = std::getenv(name.c_str());
        mSavedVariables.emplace(name, before ? std::optional<std::string>(before) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }

    /// Stands a shell script in for the dialog program.
    void scriptDialogs(const std::string& script) {
        const auto file = folder.write("bin/zenity", "#!/bin/sh\ncd \"${0%/*}/..\"\n" + script);
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
        setVariable("PATH", file.parent_path().string() + ":" + std::getenv("PATH"));
    }

    std::uint32_t colourOnScreen(Point point) const {
        return screen.picture().at(point.x, point.y) & 0xFFFFFF;
    }

    /// Takes the steps in the demo, and then ends it as a log-out would.
    void play(std::deque<Step> steps) {
        const int exitCode = runOnDesktop([&](Runtime& runtime) {
            demo.emplace(runtime.stage());
            runtime.addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, this,
                                     [](UncaughtErrorEvent& event) { ADD_FAILURE() << event.error.what(); });
            runtime.postAfter(60'000, this, [&] { runtime.quit(2); });
            runtime.stage().addEventListener(Event::ENTER_FRAME, this, [&] {
                if (steps.empty()) return void(std::raise(SIGTERM));
                if (const auto act = std::exchange(steps.front().act, nullptr)) act();
                if (steps.front().isDone()) steps.pop_front();
            });
        });
        EXPECT_EQ(exitCode, 0) << steps.size() << " steps were left";
    }

    tests::TempFolder folder;
    tests::XServer screen;
    std::optional<Demo> demo;

private:
    std::map<std::string, std::optional<std::string>> mSavedVariables;
};

TEST_F(Desktop, PackedArtAnimatesTakesClicksAndTypingAndPlaysASound) {
    const auto soundFile = folder.path() / "speakers.raw";
    setVariable("SDL_AUDIODRIVER", "disk");
    setVariable("SDL_DISKAUDIOFILE", soundFile);
    const auto greenAt = [this](Point point) { return colourOnScreen(point) == Demo::GREEN; };
    const Point start{50, Demo::GOAL.y};

    play({
        {nullptr, [&] { return greenAt(start) && std::filesystem::exists(soundFile); }},
        {[&] { screen.click(Demo::BUTTON); },
         [&] { return demo->beeps == 1 && greenAt(Demo::GOAL) && !greenAt(start); }},
        {[&] { screen.click(Demo::FIELD); }, [] { return Runtime::current().stage().focus() != nullptr; }},
        {[&] { screen.xdotool("key H x BackSpace 2 O"); }, [&] { return demo->typed() == "H2O"; }},
        {[&] { screen.xdotool("key ctrl+a ctrl+c End ctrl+v"); }, [&] { return demo->typed() == "H2OH2O"; }},
        {[&] { screen.xdotool("search --name '^Zolt$' windowsize 470 320"); },
         [&] {
             return greenAt({Demo::GOAL.x / 2, Demo::GOAL.y / 2});
         }},
    });

    const std::string raw = readFile(soundFile);
    std::vector<Sample> heard(raw.size() / sizeof(Sample));
    raw.copy(reinterpret_cast<char*>(heard.data()), heard.size() * sizeof(Sample));
    EXPECT_NEAR(tests::peakOf(heard), 0.5, 0.01);
}

TEST_F(Desktop, WithoutASoundDeviceSoundsStillComplete) {
    play({{[&] { screen.click(Demo::BUTTON); }, [&] { return demo->beeps == 1; }}});
}

TEST_F(Desktop, TheLoopGoesOnWhileAFileDialogIsOpen) {
    scriptDialogs(
        R"(printf '%s\n' "$@" > words; until [ -e go ]; do sleep 0.02; done; echo "$PWD/my level.zlv")");
    const auto exists = [this](const char* name) { return std::filesystem::exists(folder.path() / name); };
    play({
        {[] { make<FileDialog>()->save("level", "$(rm x).zlv"); }, [&] { return exists("words"); }},
        {[&] { folder.write("go", ""); }, [&] { return exists("my level.zlv"); }},
    });
    EXPECT_THAT(readFile(folder.path() / "words"), HasSubstr("\n--filename=$(rm x).zlv\n"));
    EXPECT_EQ(readFile(folder.path() / "my level.zlv"), "level");
}

TEST_F(Desktop, AFailedStartSaysWhyAndGivesAnExitCode) {
    scriptDialogs(R"(echo "$@" > words)");
    testing::internal::CaptureStderr();
    EXPECT_EQ(runOnDesktop([](Runtime&) { throw Error("No content"); }), 1);
    setVariable("DISPLAY", "");
    EXPECT_EQ(runOnDesktop([](Runtime&) {}), 1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("zolt: No content\nzolt: Cannot open a window: [^\n]*\n"));
    EXPECT_THAT(readFile(folder.path() / "words"), HasSubstr("--text=No content"));
}

} // namespace
} // namespace platform
