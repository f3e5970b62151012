#include "platform/hosts/desktop/DesktopHost.hpp"

#include <sys/utsname.h>
#include <cmath>

#include <fmt/format.h>
#include <gio/gio.h>

#include "platform/core/ScopeExit.hpp"
#include "platform/text/Clipboard.hpp"

namespace platform {

namespace {

std::string systemClipboardText() {
    char* text = SDL_GetClipboardText();
    const ScopeExit release([text] { SDL_free(text); });
    return text ? text : "";
}

} // namespace

DesktopHost::Video::Video() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Zolt");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Unless the user names another driver. Left to itself, SDL falls back on one that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // The close button is a request, which the program may answer with a question; SIGINT and SIGTERM
    // still quit at once.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // This also turns SIGINT and SIGTERM into the quit event.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    // Without a GPU, presenting through OpenGL costs more than all the drawing.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

DesktopHost::DesktopHost(const WindowOptions& options)
    : mWindow(options.title, mProgramFile.parent_path() / options.iconFile), mDialogs(options.title) {}

void DesktopHost::attach(Runtime& runtime) {
    mRuntime = &runtime;
    mWindow.reportSize(runtime.stage());
    mSpeaker.emplace(runtime.mixer());
    Clipboard::connect(systemClipboardText,
                       [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
}

void DesktopHost::detach() {
    Clipboard::disconnect();
    mDialogs.closeFileDialog();
    mSpeaker.reset();
    mRuntime = nullptr;
}

double DesktopHost::now() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mStart).count();
}

double DesktopHost::epochTime() const {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void DesktopHost::waitUntil(double time) {
    const int timeout = static_cast<int>(std::max(0.0, std::ceil(time - now())));
    SDL_Event event;
    for (bool more = SDL_WaitEventTimeout(&event, timeout); more; more = SDL_PollEvent(&event))
        mRuntime->handle([&] { deliver(event); });
    mSpeaker->keepTime(now());
    if (mDialogs.isBusy()) mRuntime->handle([this] { mDialogs.poll(); });
}

void DesktopHost::present() {
    mWindow.setFullScreen(mRuntime->stage().fullScreen);
    mWindow.setCursor(mRuntime->input().cursor());
    updateTextInput();
    if (!mRuntime->isMinimised()) mWindow.paint(mRuntime->stage(), mRuntime->framesPassed());
    mSpeaker->open();
    // An open dialog is looked at on every turn, and what the window has still to show needs its frame.
    if (mDialogs.isBusy()) return mRuntime->keepAwake();
    if (const auto frames = mWindow.framesUntilChange(); frames && !mRuntime->isMinimised())
        mRuntime->wakeWithinFrames(static_cast<int>(std::min<std::int64_t>(*frames, 1 << 20)));
}

void DesktopHost::waitUntilErrorsAreRead() {
    while (mDialogs.showsError()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 50) && event.type == SDL_QUIT) return;
        mDialogs.poll();
    }
}

SystemInfo DesktopHost::info() const {
    SystemInfo info;
    if (utsname system{}; uname(&system) == 0) info.os = fmt::format("{} {}", system.sysname, system.release);
    if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(mWindow.display(), &mode) == 0) {
        info.screenWidth = mode.w;
        info.screenHeight = mode.h;
    }
    return info;
}

std::filesystem::path DesktopHost::storageFolder() const {
    return std::filesystem::path(g_get_user_data_dir()) / "zolt";
}

bool DesktopHost::openLink(const std::string& url) {
    return g_app_info_launch_default_for_uri(url.c_str(), nullptr, nullptr);
}

} // namespace platform
