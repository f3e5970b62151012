/*
 * Paints a text field's visible lines, each over its part of the selection, and then the caret,
 * all in the layout's own coordinates.
 */
#include "platform/text/TextPicture.hpp"

#include "platform/render/Canvas.hpp"

namespace platform {

namespace {

/// A blue on which light and dark letters can both be read.
constexpr std::uint32_t SELECTION_COLOR = 0x4C8DFF;
constexpr double SELECTION_ALPHA = 0.6;

} // namespace

void TextPicture::paint(Canvas& canvas) const {
    const TextLayout& layout = *mLook.layout;
    cairo_translate(canvas.cairo(), mLook.origin.x, mLook.origin.y);
    for (int line = mLook.firstLine; line < mLook.firstLine + mLook.lineCount; ++line) {
        if (mLook.anchor != mLook.caret) {
            canvas.setColor(SELECTION_COLOR, SELECTION_ALPHA);
            canvas.fill(layout.extent(line, mLook.anchor, mLook.caret));
        }
        layout.paintLine(canvas, line);
    }
    if (mLook.caretColor) {
        const Rectangle place = layout.extent(layout.lineOf(mLook.caret), mLook.caret, mLook.caret);
        canvas.setColor(*mLook.caretColor);
        // The extent from a place to itself has no width, so the inflation supplies it. The
        // negative amount shortens the caret: 2.5 for a height of 25.
        canvas.fill(place.inflated(CARET_WIDTH / 2, -place.height / 10));
    }
}

} // namespace platform
