/*
 * Translates SDL events into calls on the runtime, its input router and the window.
 * DesktopHost::waitUntil passes each event to deliver, which handles it or hands it to the method
 * for its kind; kinds not listed are ignored. The runtime must be attached, since mRuntime is used
 * unchecked throughout.
 */
#include "platform/hosts/desktop/DesktopHost.hpp"
#include "platform/hosts/desktop/KeyMap.hpp"
#include "platform/text/TextField.hpp"

namespace platform {

namespace {

constexpr int LINES_PER_NOTCH = 3;

/// A fast mouse reports many moves between two frames, and only the last of a run matters.
bool anotherMoveFollows() {
    // Looks at the head of the queue without taking it. For move, move, click, move, the first
    // move is skipped but the second is delivered, so the click finds the pointer in its right
    // place.
    SDL_Event next;
    return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
           next.type == SDL_MOUSEMOTION;
}

Point pointOf(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

} // namespace

void DesktopHost::deliver(const SDL_Event& event) {
    InputRouter& input = mRuntime->input();
    switch (event.type) {
        case SDL_QUIT:
            return mRuntime->quit();
        case SDL_WINDOWEVENT:
            return deliverWindowEvent(event.window);
        case SDL_MOUSEMOTION:
            if (!anotherMoveFollows()) input.pointerMoved(pointOf(event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return deliverButton(event.button);
        case SDL_MOUSEWHEEL:
            // A purely sideways turn has y 0 and is dropped. Two notches the other way, y -2, give
            // -6 lines.
            if (event.wheel.y != 0) input.wheelTurned(event.wheel.y * LINES_PER_NOTCH);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return deliverKey(event.key);
        case SDL_TEXTINPUT:
            return input.textTyped(event.text.text);
    }
}

void DesktopHost::deliverButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    // SDL's button events carry no modifiers, unlike key events, so the current keyboard state is
    // asked. No position is passed on either: the moves delivered before have to supply it.
    const Modifiers modifiers = modifiersOf(SDL_GetModState());
    if (event.state == SDL_PRESSED)
        mRuntime->input().pointerPressed(modifiers);
    else
        mRuntime->input().pointerReleased(modifiers);
}

void DesktopHost::deliverKey(const SDL_KeyboardEvent& event) {
    const int keyCode = keyCodeOf(event.keysym);
    // Zero stands for a key without a code here, and neither its press nor its release is passed
    // on.
    if (keyCode == 0) return;
    if (event.state == SDL_PRESSED)
        mRuntime->input().keyPressed(keyCode, modifiersOf(event.keysym.mod));
    else
        mRuntime->input().keyReleased(keyCode, modifiersOf(event.keysym.mod));
}

void DesktopHost::deliverWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return mWindow.reportSize(mRuntime->stage());
        case SDL_WINDOWEVENT_EXPOSED:
            return mWindow.showAllAgain();
        case SDL_WINDOWEVENT_CLOSE:
            // Only a request, whereas SDL_QUIT above quits directly.
            return mRuntime->requestClose();
        case SDL_WINDOWEVENT_LEAVE:
            return mRuntime->input().pointerLeft();
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Both focus events end here; the comparison gives true for gained and false for lost.
            return mRuntime->setActive(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        case SDL_WINDOWEVENT_MINIMIZED:
            return mRuntime->setMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // Each of these means that the window can be seen again, so any of them ends the
            // minimised state.
            return mRuntime->setMinimised(false);
    }
}

/// An input method would swallow the keys that steer the game, so it is on only in and over a text field.
void DesktopHost::updateTextInput() {
    const bool wanted =
        dynamic_cast<TextField*>(mRuntime->stage().focus()) || mRuntime->input().cursor() == Cursor::TEXT;
    // present() calls this every time, so SDL is told only about a change.
    if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace platform
