#pragma once

#include "brax/Game.hpp"
#include "brax/Preloader.hpp"
#include "brax/Program.hpp"
#include "brax/audio/SoundThread.hpp"
#include "brax/ui/screen/ScreenManager.hpp"
#include "support/Paths.hpp"

// A whole small application on the engine: a menu with a music toggle, and a second screen.
namespace tests {

class TestProgram;

/// Shows the menu, and owns the music.
class TestGame : public brax::Game {
public:
    explicit TestGame(TestProgram& program);

    void dispose() override;

    brax::Ref<brax::ScreenManager> screens = brax::make<brax::ScreenManager>(this);
    brax::SoundThread music;

private:
    void initialize() override;
};

/// Loads all content, and notes what its progress display is told.
class TestProgram : public brax::Program, private brax::ILoadProgressCtrl {
public:
    static void describe(brax::ClassBuilder<TestProgram>& type);
    /// Writes the sources of all that the application needs.
    static void writeContent(const TempFolder& sources);

    brax::Ref<TestGame> game() const { return brax::as<TestGame>(mGame); }
    brax::ILoadProgressCtrl* loaderUI() const override { return const_cast<TestProgram*>(this); }

    std::string folderName;
    /// Loaded with the content.
    brax::Ref<brax::ILoadable> extraContent;
    std::vector<std::string> shown;

private:
    GameClass gameClass() const override { return constructorOf<TestGame, TestProgram>(); }
    std::string baseDir() const override { return folderName; }
    void addContent(brax::BulkLoader& loader) override;

    void setStatus(const std::string&) override {}
    void setProgress(double percent) override { shown.push_back(std::to_string(static_cast<int>(percent))); }
    void setError(const brax::Error& error) override { shown.push_back(error.what()); }
    void clearProgress() override {}
};

/// Creates a `TestProgram`, unless it is given another name.
class TestPreloader : public brax::Preloader {
public:
    explicit TestPreloader(std::string mainClass = "test.app.TestProgram");

    brax::Ref<TestProgram> program() const { return brax::as<TestProgram>(mApp); }

private:
    std::string mainClass() const override { return mMainClass; }

    std::string mMainClass;
};

} // namespace tests
