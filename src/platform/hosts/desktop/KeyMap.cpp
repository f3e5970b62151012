/*
 * Translates what SDL says of a key into the program's own terms. The key code is looked up first
 * by the symbol that the keyboard layout gives the key, in a table of runs, and failing that by
 * the key's place on the keyboard. Nothing is remembered between calls.
 */
#include "platform/hosts/desktop/KeyMap.hpp"

namespace platform {

namespace {

/// `count` keys in a row of SDL's codes whose own codes are in a row too.
struct KeyRun {
    SDL_Keycode first;
    int keyCode;
    int count = 1;
};

// The keypad's 0 stands apart from 1 to 9 because SDL numbers it after them, and F13 starts a new
// run because SDL's codes leave a gap after F12.
constexpr KeyRun KEYS[] = {
    {SDLK_a, 'A', 26},
    {SDLK_0, '0', 10},
    {SDLK_F1, 112, 12},
    {SDLK_F13, 124, 3},
    {SDLK_KP_0, 96},
    {SDLK_KP_1, 97, 9},
    {SDLK_KP_MULTIPLY, 106},
    {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},
    {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, 111},
    {SDLK_KP_ENTER, 13},
    {SDLK_BACKSPACE, 8},
    {SDLK_TAB, 9},
    {SDLK_RETURN, 13},
    {SDLK_LSHIFT, 16},
    {SDLK_RSHIFT, 16},
    {SDLK_LCTRL, 17},
    {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},
    {SDLK_RALT, 18},
    {SDLK_PAUSE, 19},
    {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},
    {SDLK_SPACE, 32},
    {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},
    {SDLK_HOME, 36},
    {SDLK_LEFT, 37},
    {SDLK_UP, 38},
    {SDLK_RIGHT, 39},
    {SDLK_DOWN, 40},
    {SDLK_INSERT, 45},
    {SDLK_DELETE, 46},
    {SDLK_NUMLOCKCLEAR, 144},
    {SDLK_SCROLLLOCK, 145},
    {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},
    {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},
    {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219},
    {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221},
    {SDLK_QUOTE, 222},
};

} // namespace

int keyCodeOf(const SDL_Keysym& key) {
    // The distance into the run carries over: SDLK_KP_3 lies 2 past SDLK_KP_1, so it gives 97 + 2
    // = 99.
    for (const KeyRun& run : KEYS)
        if (key.sym >= run.first && key.sym < run.first + run.count) return run.keyCode + key.sym - run.first;
    // A layout without Latin letters still steers by the places of W, A, S and D.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return 'A' + key.scancode - SDL_SCANCODE_A;
    return 0;
}

Modifiers modifiersOf(int sdlModifiers) {
    // Each of these masks covers the left and the right key, so either one sets the flag.
    return {.shiftKey = (sdlModifiers & KMOD_SHIFT) != 0,
            .ctrlKey = (sdlModifiers & KMOD_CTRL) != 0,
            .altKey = (sdlModifiers & KMOD_ALT) != 0};
}

} // namespace platform
