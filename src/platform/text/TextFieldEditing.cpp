// The caret, the selection, and what the user's keys and pointer do to a text field.

#include <glib.h>

#include "platform/input/Keyboard.hpp"
#include "platform/text/Clipboard.hpp"
#include "platform/text/TextField.hpp"
#include "platform/text/TextLayout.hpp"

namespace platform {

namespace {

/// The start of the character that holds the byte, or the text's end.
std::size_t characterStart(std::string_view text, std::size_t offset) {
    // Offsets past the end become the end, so the loop reads only inside the text. It steps back
    // over UTF-8 continuation bytes: in "aé", offset 2 is the second byte of é and goes back to 1.
    if (offset >= text.size()) return text.size();
    while (offset > 0 && (text[offset] & 0xC0) == 0x80) --offset;
    return offset;
}

std::size_t characterBefore(std::string_view text, std::size_t offset) {
    return offset == 0 ? 0 : characterStart(text, offset - 1);
}

// The offset must be the start of a character or the text's end, which `setSelection` sees to.
std::size_t characterAfter(std::string_view text, std::size_t offset) {
    return offset == text.size() ? offset : g_utf8_next_char(&text[offset]) - text.data();
}

// Passes the blanks first and then the word: in "ab cd " the caret goes from 6 past the blank to
// 5, and on to 3.
std::size_t wordBefore(std::string_view text, std::size_t offset) {
    while (offset > 0 && text[offset - 1] == ' ') --offset;
    while (offset > 0 && text[offset - 1] != ' ') --offset;
    return offset;
}

std::size_t wordAfter(std::string_view text, std::size_t offset) {
    // In "one two" the blank after offset 1 is at 3 and the next word at 4. Without a further
    // blank or word, both searches give `npos`, which becomes the text's end.
    return std::min(text.find_first_not_of(' ', text.find(' ', offset)), text.size());
}

// Expects valid UTF-8, and stops at a zero byte.
std::u32string decoded(const std::string& text) {
    std::u32string characters;
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) characters += g_utf8_get_char(at);
    return characters;
}

bool isAllowed(char32_t character, std::u32string_view allowed) {
    // Refused even when no restriction is set, which keeps line breaks out of typed and pasted
    // text. The two Unicode separators do not count as control characters, so they are named.
    if (g_unichar_iscntrl(character) || character == U'\u2028' || character == U'\u2029') return false;
    for (std::size_t i = 0; i < allowed.size(); ++i) {
        const char32_t first = allowed[i];
        // For "0-9a-f." the first turn tests '0' to '9', the second 'a' to 'f', and the third '.'
        // alone. A hyphen at the very end has nothing after it and stands for itself.
        if (i + 2 < allowed.size() && allowed[i + 1] == '-') i += 2;
        if (character >= first && character <= allowed[i]) return true;
    }
    return allowed.empty();
}

} // namespace

void TextField::setSelection(std::size_t anchor, std::size_t caret) {
    mAnchor = characterStart(mText, anchor);
    mCaret = characterStart(mText, caret);
    // Starts the blink again, so that the caret is visible right after it moves.
    mBlinkFrame = 0;
    if (mHasFocus) revealCaret();
    lookChanged();
}

std::string TextField::selectedText() const {
    const auto [from, to] = std::minmax(mAnchor, mCaret);
    return mText.substr(from, to - from);
}

void TextField::revealCaret() {
    const std::size_t caret = toShown(mCaret);
    const int line = layout().lineOf(caret);
    const double x = layout().extent(line, caret, caret).x;
    // A negative width would put the bounds of the inner clamp in the wrong order.
    const double width = std::max(box().width, 0.0);
    // Scrolls no further than the caret needs. In a box of 100 with a text of 250, a caret at 180
    // moves the scroll from 0 to 80; the outer clamp stops it at 150, where the text ends.
    mScrollX = std::clamp(std::clamp(mScrollX, x - width, x), 0.0, std::max(textWidth() - width, 0.0));
    setScrollV(std::clamp(scrollV(), line + 2 - shownLines(), line + 1));
}

void TextField::pointerPressed(Point point, Modifiers modifiers) {
    if (!selectable) return;
    const std::size_t offset = offsetAt(point);
    setSelection(modifiers.shiftKey ? mAnchor : offset, offset);
}

void TextField::pointerDragged(Point point) {
    if (selectable) setSelection(mAnchor, offsetAt(point));
}

void TextField::textTyped(std::string_view typed) {
    if (!mIsInput) return;
    // Counted in characters, and the selection adds to the room because it will be replaced: a
    // full field with 3 characters selected takes 3. Without a limit the number of bytes is
    // enough, as there are never more characters than bytes.
    long room = maxChars > 0
                    ? maxChars - g_utf8_strlen(mText.c_str(), -1) + std::ssize(decoded(selectedText()))
                    : std::ssize(typed);
    const std::u32string allowed = decoded(madeValid(restrict));
    std::string accepted;
    for (const char32_t character : decoded(madeValid(typed))) {
        // A character that is not allowed uses up no room: with room for 2 and only digits
        // allowed, "a1b2" gives "12".
        if (!isAllowed(character, allowed) || room-- <= 0) continue;
        // GLib asks for a buffer of at least 6 bytes.
        char bytes[6];
        accepted.append(bytes, g_unichar_to_utf8(character, bytes));
    }
    // A refused key leaves the selection standing.
    if (!accepted.empty()) replaceSelection(accepted);
}

bool TextField::keyPressed(int keyCode, Modifiers modifiers) {
    if (!selectable && !mIsInput) return false;
    // Control with Alt is how some keyboards type their third signs.
    if (modifiers.ctrlKey && !modifiers.altKey && runShortcut(keyCode)) return true;

    if (mIsInput && (keyCode == Keyboard::BACKSPACE || keyCode == Keyboard::DELETE)) {
        // With nothing selected, the caret alone moves, which selects the neighbouring character,
        // or with Control the word, for removal. `caretAfter` has a value for both of these keys.
        if (mAnchor == mCaret)
            mCaret = *caretAfter(keyCode == Keyboard::DELETE ? Keyboard::RIGHT : Keyboard::LEFT, modifiers);
        replaceSelection("");
        return true;
    }
    // Control with an arrow is no shortcut and arrives here. A key that finds the caret already at
    // the edge still counts as used.
    const auto caret = caretAfter(keyCode, modifiers);
    if (caret) setSelection(modifiers.shiftKey ? mAnchor : *caret, *caret);
    return caret.has_value();
}

bool TextField::runShortcut(int keyCode) {
    switch (keyCode) {
        case 'A':
            selectAll();
            return true;
        case 'C':
        case 'X':
            // The key counts as handled, but the clipboard keeps what it had.
            if (mIsPassword || mAnchor == mCaret) return true;
            Clipboard::setText(selectedText());
            if (keyCode == 'X' && mIsInput) replaceSelection("");
            return true;
        case 'V':
            // Pasting passes the same filter and limit as typing, and does nothing in a field that
            // is not an input.
            textTyped(Clipboard::text());
            return true;
        default:
            return false;
    }
}

/// Where a key takes the caret; none for a key that does not move it.
std::optional<std::size_t> TextField::caretAfter(int keyCode, Modifiers modifiers) const {
    // With 2 to 5 selected, Left goes to 2 and Right to 5, whichever end the caret is at.
    const bool endsSelection = mAnchor != mCaret && !modifiers.shiftKey;
    // A password is one word, so that the caret does not give its blanks away.
    switch (keyCode) {
        case Keyboard::HOME:
            return 0;
        case Keyboard::END:
            return mText.size();
        case Keyboard::LEFT:
            if (modifiers.ctrlKey) return mIsPassword ? 0 : wordBefore(mText, mCaret);
            return endsSelection ? std::min(mAnchor, mCaret) : characterBefore(mText, mCaret);
        case Keyboard::RIGHT:
            if (modifiers.ctrlKey) return mIsPassword ? mText.size() : wordAfter(mText, mCaret);
            return endsSelection ? std::max(mAnchor, mCaret) : characterAfter(mText, mCaret);
        default:
            return std::nullopt;
    }
}

void TextField::replaceSelection(std::string_view replacement) {
    const std::size_t from = std::min(mAnchor, mCaret);
    const std::size_t length = std::max(mAnchor, mCaret) - from;
    // Backspace at the start of the text ends here, without a `CHANGE`.
    if (length == 0 && replacement.empty()) return;

    mText.replace(from, length, replacement);
    // The edited text becomes a single run, so colours of separate runs are lost.
    mRuns = {{mText}};
    // Must come before `setSelection`, which measures the caret's place in the layout and would
    // otherwise use that of the old text.
    mLayout.reset();
    setSelection(from + replacement.size(), from + replacement.size());
    // Comes last, so that listeners find the new text and caret in place and may change them
    // again.
    dispatchEvent(Event(Event::CHANGE, true));
}

} // namespace platform
