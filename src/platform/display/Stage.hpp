#pragma once

#include "platform/display/Picture.hpp"
#include "platform/display/Sprite.hpp"

namespace platform {

/// The root of the display tree: the window's whole area. Its units are those of the pointer.
///
/// It raises `RESIZE` and `MOUSE_LEAVE`, and is the target of input that reaches nothing else.
class Stage final : public Sprite {
public:
    static constexpr double FRAME_RATE = 60;
    static constexpr int AUTHORED_WIDTH = 940;
    static constexpr int AUTHORED_HEIGHT = 640;

    /// `SHOW_ALL`: the stage keeps its authored size and is scaled to fit the window, centred.
    /// `NO_SCALE`: the stage has the window's size, from its top left corner.
    enum class ScaleMode { SHOW_ALL, NO_SCALE };

    double frameRate() const { return mFrameRate; }
    /// Kept between 0.01 and 1000. The game leaves it at `FRAME_RATE`.
    void setFrameRate(double fps) { mFrameRate = fps > 0.01 ? std::min(fps, 1000.0) : 0.01; }
    int stageWidth() const { return mScaleMode == ScaleMode::SHOW_ALL ? AUTHORED_WIDTH : mWindowWidth; }
    int stageHeight() const { return mScaleMode == ScaleMode::SHOW_ALL ? AUTHORED_HEIGHT : mWindowHeight; }

    int windowWidth() const { return mWindowWidth; }
    int windowHeight() const { return mWindowHeight; }
    ScaleMode scaleMode() const { return mScaleMode; }
    void setScaleMode(ScaleMode mode);
    /// From the stage's units to the window's pixels.
    Matrix toWindow() const;

    /// What shows where nothing is drawn, 0xRRGGBB.
    std::uint32_t color() const { return mColor; }
    void setColor(std::uint32_t color);

    /// The object that gets the keys; null when none has the focus or it has left the stage.
    InteractiveObject* focus() const;
    /// Raises `FOCUS_OUT` and `FOCUS_IN`.
    void setFocus(InteractiveObject* object);
    /// Whether any object may show a frame when the Tab key gives it the focus.
    bool stageFocusRect = true;
    /// For the input router, after the Tab key has moved the focus. It lasts until the focus moves again.
    void showFocusFrame();
    /// The object around which the frame shows, or null.
    const InteractiveObject* framedObject() const;

    /// Pictures that may soon appear in a sprite. The renderer draws them ahead in quiet frames, so that a
    /// panel opens without a jolt.
    struct Forecast {
        Weak<const Sprite> parent;
        std::vector<PlacedPicture> pictures;
    };
    Ref<const Forecast> forecast;

    /// Where the pointer was last seen.
    Point pointer() const { return mPointer; }

    // Wishes that the host carries out after the frame.
    bool fullScreen = false;
    bool pointerHidden = false;

    // For the host and the input router.
    void setWindowSize(int width, int height);
    void setPointer(Point pointer) { mPointer = pointer; }

private:
    double mFrameRate = FRAME_RATE;
    ScaleMode mScaleMode = ScaleMode::SHOW_ALL;
    int mWindowWidth = AUTHORED_WIDTH;
    int mWindowHeight = AUTHORED_HEIGHT;
    std::uint32_t mColor = 0x000000;
    Weak<InteractiveObject> mFocus;
    bool mShowsFocusFrame = false;
    Point mPointer;
};

} // namespace platform
