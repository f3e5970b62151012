#pragma once

#include <chrono>

#include "platform/hosts/desktop/Dialogs.hpp"
#include "platform/hosts/desktop/Speaker.hpp"
#include "platform/hosts/desktop/Window.hpp"

namespace platform {

/// The host that players meet: a window, the real clock, the sound device and the user's data folder.
class DesktopHost final : public Host {
public:
    /// An error when there is no display.
    explicit DesktopHost(const WindowOptions& options);

    /// Keeps the messages of a failed run on the screen until the user has closed them or the window.
    void waitUntilErrorsAreRead();

    void attach(Runtime& runtime) override;
    void detach() override;
    double now() const override;
    double epochTime() const override;
    void waitUntil(double time) override;
    void present() override;
    SystemInfo info() const override;
    std::filesystem::path programFile() const override { return mProgramFile; }
    std::filesystem::path storageFolder() const override;
    bool openLink(const std::string& url) override;
    void showError(const std::string& message) override { mDialogs.showError(message); }
    void chooseFile(const FileQuestion& question, std::function<void(const FileChoice&)> answer) override {
        mDialogs.chooseFile(question, std::move(answer));
    }

private:
    /// Holds the window system open for as long as the other fields need it.
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    void deliver(const SDL_Event& event);
    void deliverButton(const SDL_MouseButtonEvent& event);
    void deliverKey(const SDL_KeyboardEvent& event);
    void deliverWindowEvent(const SDL_WindowEvent& event);
    void updateTextInput();

    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
    std::filesystem::path mProgramFile = std::filesystem::read_symlink("/proc/self/exe");
    Video mVideo;
    Window mWindow;
    Dialogs mDialogs;
    std::optional<Speaker> mSpeaker;
    Runtime* mRuntime = nullptr;
};

} // namespace platform
