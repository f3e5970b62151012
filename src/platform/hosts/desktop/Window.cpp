/*
 * Owns the SDL window and brings the stage's picture into it. Construction places the window,
 * corrects the place once the size of its frame is known, and sets the icon. `paint` has the
 * renderer draw into a canvas, which is the window's own surface where the pixel format allows and
 * a back buffer otherwise, and then shows the rectangles that changed. `reportSize` makes the
 * renderer start afresh for a new size, while full screen and cursor are remembered, so that SDL
 * is called only on a change.
 */
#include "platform/hosts/desktop/Window.hpp"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "platform/core/ScopeExit.hpp"
#include "platform/hosts/desktop/WindowPlace.hpp"

namespace platform {

namespace {

constexpr int ICON_SIZE = 128;

// SDL keeps only its latest error message, so this is to be called straight after the call that
// failed.
Error windowError() {
    return Error(fmt::format("Cannot open a window: {}", SDL_GetError()));
}

/// The part of the first screen that panels and docks leave free, or all of it when the desktop does not say;
/// none when even that is unknown.
std::optional<PixelRect> usableArea() {
    // Both functions have the same signature, so they can be tried in turn; an empty rectangle
    // counts as no answer.
    for (const auto bounds : {SDL_GetDisplayUsableBounds, SDL_GetDisplayBounds})
        if (SDL_Rect area; bounds(0, &area) == 0 && area.w > 0 && area.h > 0)
            return PixelRect{area.x, area.y, area.w, area.h};
    return std::nullopt;
}

} // namespace

Window::Window(const std::string& title, const std::filesystem::path& iconFile) {
    const std::optional<PixelRect> area = usableArea();
    const PixelRect place = area ? windowPlace(Stage::AUTHORED_WIDTH, Stage::AUTHORED_HEIGHT, *area)
                                 : PixelRect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                             Stage::AUTHORED_WIDTH, Stage::AUTHORED_HEIGHT};
    mWindow.reset(SDL_CreateWindow(title.c_str(), place.x, place.y, place.width, place.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // The first placing could not allow for the frame, whose size is unknown until the window
    // exists.
    if (mWindow && area) fitFrameInto(*area);
    if (!mWindow || !SDL_GetWindowSurface(mWindow.get())) throw windowError();
    SDL_SetWindowMinimumSize(mWindow.get(), Stage::AUTHORED_WIDTH / 4, Stage::AUTHORED_HEIGHT / 4);
    setIcon(iconFile);
}

void Window::fitFrameInto(const PixelRect& area) {
    // The window manager tells the size of its frame as it shows the window, which it has now done; the
    // events bring that in.
    SDL_PumpEvents();
    FrameSize frame;
    // When the frame is unknown or has no thickness, the first placing already holds.
    if (SDL_GetWindowBordersSize(mWindow.get(), &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
        frame == FrameSize{})
        return;
    const PixelRect place = windowPlace(Stage::AUTHORED_WIDTH, Stage::AUTHORED_HEIGHT, area, frame);
    SDL_SetWindowSize(mWindow.get(), place.width, place.height);
    SDL_SetWindowPosition(mWindow.get(), place.x, place.y);
}

void Window::setIcon(const std::filesystem::path& file) {
    // A file that cannot be read just leaves the window without this icon.
    RsvgHandle* svg = rsvg_handle_new_from_file(file.c_str(), nullptr);
    if (!svg) return;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ICON_SIZE, ICON_SIZE);
    cairo_t* cairo = cairo_create(image);
    // The icon surface below borrows cairo's pixels instead of copying them. It is declared after
    // this guard and so is freed before it, while the pixels still exist.
    const ScopeExit release([&] {
        cairo_destroy(cairo);
        cairo_surface_destroy(image);
        g_object_unref(svg);
    });
    const RsvgRectangle box{0, 0, ICON_SIZE, ICON_SIZE};
    rsvg_handle_render_document(svg, cairo, &box, nullptr);
    // Cairo may hold back drawing, and asks for a flush before its pixels are read directly.
    cairo_surface_flush(image);
    const Owned<SDL_Surface> icon(
        SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(image), ICON_SIZE, ICON_SIZE, 32,
                                           cairo_image_surface_get_stride(image), SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    SDL_SetWindowIcon(mWindow.get(), icon.get());
}

void Window::reportSize(Stage& stage) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(mWindow.get(), &width, &height);
    mRenderer.repaintAll();
    stage.setWindowSize(width, height);
}

void Window::paint(const Stage& stage, int frames) {
    // Asked for on every paint, because SDL replaces the surface when the window is resized and
    // the old pointer is then no longer valid.
    SDL_Surface* screen = SDL_GetWindowSurface(mWindow.get());
    if (!screen) return;
    SDL_Surface& canvas = canvasFor(*screen);
    int width = 0;
    SDL_GetWindowSize(mWindow.get(), &width, nullptr);
    // The pitch is in bytes and a pixel takes four. The view needs it apart from the width, since
    // rows may be padded.
    const PixelView pixels{static_cast<Pixel*>(canvas.pixels), canvas.w, canvas.h, canvas.pitch / 4};

    // If a damaged drawing makes this throw, the rest has been painted, and is shown with the next frame.
    const bool showAll = std::exchange(mShowAll, true);
    mChanged.clear();
    // The window's size is in the desktop's units and the canvas is in pixels, so their ratio is
    // the scale: a canvas 1600 wide in a window of 800 gives 2.
    for (const PixelRect& rect : mRenderer.render(stage, pixels, 1.0 * canvas.w / width, frames))
        mChanged.push_back({rect.x, rect.y, rect.width, rect.height});
    mShowAll = false;
    // One rectangle for the whole canvas replaces the list, even when the renderer changed
    // nothing.
    if (showAll) mChanged = {{0, 0, canvas.w, canvas.h}};
    if (mChanged.empty()) return;

    // Each rectangle is copied for the loop because SDL_BlitSurface writes the clipped one back
    // into its last argument, while mChanged is still needed below.
    if (&canvas != screen)
        for (SDL_Rect rect : mChanged) SDL_BlitSurface(&canvas, &rect, screen, &rect);
    SDL_UpdateWindowSurfaceRects(mWindow.get(), mChanged.data(), static_cast<int>(mChanged.size()));
}

SDL_Surface& Window::canvasFor(SDL_Surface& screen) {
    const Uint32 format = screen.format->format;
    // The renderer's pixels have this same layout, apart from whether the top byte counts, so it
    // can draw here without a conversion.
    if (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) return screen;
    // The buffer is kept between paints, since only the changed parts are drawn and copied each
    // time; a new size needs a new one.
    if (!mBackBuffer || mBackBuffer->w != screen.w || mBackBuffer->h != screen.h)
        mBackBuffer.reset(
            SDL_CreateRGBSurfaceWithFormat(0, screen.w, screen.h, 32, SDL_PIXELFORMAT_XRGB8888));
    if (!mBackBuffer) throw windowError();
    return *mBackBuffer;
}

void Window::setFullScreen(bool fullScreen) {
    // The desktop kind of full screen keeps the monitor's resolution and stretches the window over
    // it.
    if (std::exchange(mIsFullScreen, fullScreen) != fullScreen)
        SDL_SetWindowFullscreen(mWindow.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::setCursor(Cursor cursor) {
    if (std::exchange(mCursor, cursor) == cursor) return;
    SDL_ShowCursor(cursor == Cursor::HIDDEN ? SDL_DISABLE : SDL_ENABLE);
    // Freeing the shape in use brings back the desktop's own arrow.
    mCursorShape.reset();
    // The arrow has just come back by itself, and a hidden cursor needs no shape.
    if (cursor != Cursor::HAND && cursor != Cursor::TEXT) return;
    mCursorShape.reset(
        SDL_CreateSystemCursor(cursor == Cursor::HAND ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_IBEAM));
    SDL_SetCursor(mCursorShape.get());
}

} // namespace platform
