/*
 * Plays the user's part by turning each call into calls on the runtime's InputRouter. They all go
 * through `inject`, which wraps them in the runtime's `handle`, and none of them moves the host's
 * clock. The larger gestures, `click`, `tapKey` and `type`, are made of single steps that are each
 * handled on their own.
 */
#include <glib.h>

#include "platform/hosts/headless/HeadlessHost.hpp"
#include "platform/input/InputRouter.hpp"

namespace platform {

void HeadlessHost::inject(const std::function<void(InputRouter&)>& input) {
    runtime().handle([&] { input(runtime().input()); });
}

void HeadlessHost::movePointer(Point point) {
    // The router expects window points and works out the stage's units itself, so the point is
    // first converted the other way.
    inject(
        [&](InputRouter& input) { input.pointerMoved(runtime().stage().toWindow().transformPoint(point)); });
}

void HeadlessHost::pressPointer(Modifiers modifiers) {
    inject([&](InputRouter& input) { input.pointerPressed(modifiers); });
}

void HeadlessHost::releasePointer(Modifiers modifiers) {
    inject([&](InputRouter& input) { input.pointerReleased(modifiers); });
}

void HeadlessHost::click(Point point) {
    movePointer(point);
    pressPointer();
    releasePointer();
}

void HeadlessHost::removePointer() {
    inject(&InputRouter::pointerLeft);
}

void HeadlessHost::turnWheel(int lines) {
    inject([&](InputRouter& input) { input.wheelTurned(lines); });
}

void HeadlessHost::pressKey(int keyCode, Modifiers modifiers) {
    inject([&](InputRouter& input) { input.keyPressed(keyCode, modifiers); });
}

void HeadlessHost::releaseKey(int keyCode, Modifiers modifiers) {
    inject([&](InputRouter& input) { input.keyReleased(keyCode, modifiers); });
}

void HeadlessHost::tapKey(int keyCode, Modifiers modifiers) {
    pressKey(keyCode, modifiers);
    releaseKey(keyCode, modifiers);
}

void HeadlessHost::type(std::string_view text) {
    while (!text.empty()) {
        // The lead byte tells a character's length, so the two bytes of "é" go as one piece. The
        // text has to be UTF-8.
        const std::string_view character = text.substr(0, g_utf8_next_char(text.data()) - text.data());
        inject([&](InputRouter& input) { input.textTyped(character); });
        text.remove_prefix(character.size());
    }
}

void HeadlessHost::resize(int width, int height) {
    // Kept as well as passed on, because `paint`, `screenshot` and the next `attach` read the size
    // here.
    mWidth = width;
    mHeight = height;
    runtime().handle([&] { runtime().stage().setWindowSize(width, height); });
}

} // namespace platform
