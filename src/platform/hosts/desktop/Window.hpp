#pragma once

#include <SDL.h>

#include "platform/hosts/desktop/Desktop.hpp"
#include "platform/input/InputRouter.hpp"
#include "platform/render/Renderer.hpp"

namespace platform {

/// The desktop's window. The stage is painted straight into its pixels, and only what changed is shown.
class Window {
public:
    Window(const std::string& title, const std::filesystem::path& iconFile);

    /// Tells the stage the window's size. Resizing has lost the pixels.
    void reportSize(Stage& stage);
    /// `frames` have passed since the last paint.
    void paint(const Stage& stage, int frames = 1);
    /// In how many frames another `paint` of the same stage would show something new; none if never.
    std::optional<std::int64_t> framesUntilChange() const { return mRenderer.framesUntilChange(); }
    /// The next `paint` shows the whole picture, as after the window was covered.
    void showAllAgain() { mShowAll = true; }

    void setFullScreen(bool fullScreen);
    void setCursor(Cursor cursor);
    /// The number of the monitor that it is on.
    int display() const { return SDL_GetWindowDisplayIndex(mWindow.get()); }

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    /// Fits the window and its frame into that part of the screen.
    void fitFrameInto(const PixelRect& area);
    void setIcon(const std::filesystem::path& file);
    SDL_Surface& canvasFor(SDL_Surface& screen);

    Owned<SDL_Window> mWindow{nullptr, SDL_DestroyWindow};
    /// Only on a screen whose pixels are not the renderer's.
    Owned<SDL_Surface> mBackBuffer{nullptr, SDL_FreeSurface};
    Owned<SDL_Cursor> mCursorShape{nullptr, SDL_FreeCursor};
    Renderer mRenderer;
    std::vector<SDL_Rect> mChanged;
    Cursor mCursor = Cursor::ARROW;
    bool mIsFullScreen = false;
    bool mShowAll = true;
};

} // namespace platform
