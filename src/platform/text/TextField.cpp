/*
 * Keeps a field's text and format and turns them into a picture on demand. Setters only drop what
 * is cached: `layoutChanged` discards the line layout and the picture, `lookChanged` the picture
 * alone, and the next `layout` or `picture` call builds them again. Box, scroll range and text
 * origin are worked out from the layout whenever they are asked for. Offsets refer to the real
 * text, and `toShown` and `offsetAt` translate them where a password shows dots. Focus events
 * start and stop the caret's blinking.
 */
#include "platform/text/TextField.hpp"

#include <glib.h>

#include "platform/input/FocusEvent.hpp"
#include "platform/text/TextPicture.hpp"

namespace platform {

namespace {

constexpr std::string_view PASSWORD_DOT = "•";
/// The caret shows for this many frames and hides for as many.
constexpr int BLINK_FRAMES = 32;
/// A line has about this share of the font size blank above and below its letters, which may stick out.
constexpr double BLANK_SHARE = 0.25;

// The share of the spare height that goes above the text: of 20 units, MIDDLE puts 10 there and
// BOTTOM all 20.
double shareAbove(TextFormat::VerticalAlign align) {
    using enum TextFormat::VerticalAlign;
    return align == TOP ? 0 : align == MIDDLE ? 0.5 : 1;
}

} // namespace

TextField::TextField(double width, double height, const TextFormat& format)
    : mFormat(format), mWidth(width), mHeight(height) {
    setMouseEnabled(false);
    focusRect = false;
}

TextField::~TextField() = default;

std::string TextField::madeValid(std::string_view text) {
    // An empty view may hold a null pointer, for which GLib returns null, and no string can be
    // made from that.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.data(), text.size()), g_free);
    return valid.get();
}

void TextField::setRuns(std::vector<TextRun> runs) {
    // Cleaned before the comparison, because `mRuns` holds cleaned text; the same bad bytes set
    // twice would otherwise count as a change.
    for (TextRun& run : runs) run.text = madeValid(run.text);
    if (runs == mRuns) return;
    mRuns = std::move(runs);
    mText.clear();
    for (const TextRun& run : mRuns) mText += run.text;
    // The old offsets may lie outside the new text, so the caret goes to its end and the selection
    // is dropped.
    mAnchor = mCaret = mText.size();
    layoutChanged();
}

void TextField::setFormat(const TextFormat& format) {
    if (std::exchange(mFormat, format) != format) layoutChanged();
}

void TextField::setTextColor(std::uint32_t color) {
    TextFormat format = mFormat;
    format.color = color;
    setFormat(format);
}

Rectangle TextField::box() const {
    if (!mAutoSize) return {0, 0, mWidth, mHeight};
    const double width = wraps() ? mWidth : textWidth();
    // A text 40 high in a field 100 high, aligned to the BOTTOM, gives y = 60, so the lower edge
    // stays at 100. A text 120 high in the MIDDLE gives -10 and sticks out equally at both ends.
    return {(mWidth - width) * TextLayout::shareBefore(mFormat.align),
            (mHeight - textHeight()) * shareAbove(mFormat.verticalAlign), width, textHeight()};
}

void TextField::setBoxSize(double width, double height) {
    // One infinite or NaN value spoils the sum, and the field then keeps its old size.
    if (!std::isfinite(width + height)) return;
    mWidth = width;
    mHeight = height;
    layoutChanged();
}

void TextField::setAutoSize(bool enabled) {
    mAutoSize = enabled;
    lookChanged();
}

double TextField::textWidth() const {
    return layout().width();
}

double TextField::textHeight() const {
    return layout().heightOf(numLines());
}

int TextField::numLines() const {
    return layout().lineCount();
}

bool TextField::overflows() const {
    // At size 16 the text may be 4 units higher than the box, since only the blank edge of a line
    // sticks out then.
    return textWidth() > box().width + 0.5 || textHeight() > box().height + BLANK_SHARE * mFormat.size;
}

bool TextField::lacksGlyphs() const {
    return layout().lacksGlyphs();
}

/// Only whole lines show, and always at least one.
int TextField::shownLines() const {
    // The last line needs no leading below it, so one leading is added to the room. At size 16
    // without leading and a pitch of 20, a height of 50 gives 54 / 20, so 2 lines show; a height
    // of 56 gives 3.
    const double room = box().height + BLANK_SHARE * mFormat.size + mFormat.leading;
    return static_cast<int>(std::clamp(room / layout().linePitch(), 1.0, 1.0 * numLines()));
}

int TextField::scrollV() const {
    // Limited on reading, because the text may have become shorter since the line was set.
    return std::min(mScrollV, maxScrollV());
}

int TextField::maxScrollV() const {
    // With 10 lines of which 4 show, the last possible first line is 7.
    return numLines() - shownLines() + 1;
}

void TextField::setScrollV(int line) {
    line = std::clamp(line, 1, maxScrollV());
    if (std::exchange(mScrollV, line) != line) lookChanged();
}

void TextField::setInput(bool input) {
    mIsInput = selectable = tabEnabled = input;
    setMouseEnabled(input);
    // An input does not wrap, so its lines have to be laid out anew.
    layoutChanged();
}

void TextField::setDisplayAsPassword(bool masked) {
    if (std::exchange(mIsPassword, masked) != masked) layoutChanged();
}

const TextLayout& TextField::layout() const {
    // The dots are counted in bytes: four characters need 12 bytes, which is four dots of 3 bytes
    // each.
    if (!mLayout) {
        std::vector<TextRun> dots(1);
        if (mIsPassword)
            while (dots[0].text.size() < toShown(mText.size())) dots[0].text += PASSWORD_DOT;
        mLayout = std::make_shared<TextLayout>(mIsPassword ? dots : mRuns, mFormat,
                                               wraps() ? std::optional(mWidth) : std::nullopt);
    }
    return *mLayout;
}

void TextField::layoutChanged() {
    mLayout.reset();
    lookChanged();
    if (mIsInput && mHasFocus) revealCaret();
}

void TextField::lookChanged() {
    mPicture.reset();
    // Only lets go of the shared slot and does not clear it, so the other fields keep their
    // picture.
    mShared.reset();
    invalidate();
}

Point TextField::textOrigin() const {
    const Rectangle area = box();
    const double spare = area.width - textWidth();
    // An input's long text follows `mScrollX`, but not past its own end: with a box of 100 and a
    // text of 150, a scroll of 20 gives x = -20 and one of 80 gives -50.
    const double x =
        spare < 0 && mIsInput ? std::max(-mScrollX, spare) : spare * TextLayout::shareBefore(mFormat.align);
    const double y = (area.height - layout().heightOf(shownLines())) * shareAbove(mFormat.verticalAlign);
    return area.topLeft() + Point{x, y - (scrollV() - 1) * layout().linePitch()};
}

std::size_t TextField::toShown(std::size_t offset) const {
    // In "aé" the offset 3 comes after two characters and becomes 6, the end of the second dot.
    // `offsetAt` goes the other way.
    return mIsPassword ? g_utf8_strlen(mText.data(), offset) * PASSWORD_DOT.size() : offset;
}

std::size_t TextField::offsetAt(Point point) const {
    const std::size_t shown = layout().offsetAt(point - textOrigin());
    return mIsPassword ? g_utf8_offset_to_pointer(mText.data(), shown / PASSWORD_DOT.size()) - mText.data()
                       : shown;
}

const Picture* TextField::picture() const {
    // A reference to the slot itself, so the first sharing field that is asked fills it for the
    // others.
    Ref<const Picture>& picture = mShared ? *mShared : mPicture;
    if (picture) return picture.get();
    if (mText.empty() && !mHasFocus) return nullptr;

    // `textOrigin` makes the layout if there is none, so `mLayout` may be copied only after this
    // line.
    TextPicture::Look look{nullptr, textOrigin(), scrollV() - 1, shownLines()};
    look.layout = mLayout;
    if (mHasFocus) {
        look.anchor = toShown(mAnchor);
        look.caret = toShown(mCaret);
        // The caret gives way to a selection, and shows only in the first half of the blink cycle.
        if (mIsInput && mAnchor == mCaret && mBlinkFrame < BLINK_FRAMES) look.caretColor = mFormat.color;
    }
    // The margin is for the caret and for letters that lean out of their line.
    const Rectangle lines{box().x, look.origin.y + look.firstLine * layout().linePitch(), box().width,
                          layout().heightOf(look.lineCount)};
    picture = std::make_shared<TextPicture>(
        lines.inflated(TextPicture::CARET_WIDTH, TextPicture::CARET_WIDTH), std::move(look));
    return picture.get();
}

void TextField::setUp() {
    InteractiveObject::setUp();
    addEventListener(FocusEvent::FOCUS_IN, this, [this] { setHasFocus(true); });
    addEventListener(FocusEvent::FOCUS_OUT, this, [this] { setHasFocus(false); });
}

void TextField::setHasFocus(bool hasFocus) {
    mHasFocus = hasFocus;
    mBlinkFrame = 0;
    // Without focus a long text shows its start again; `revealCaret` below scrolls back to the
    // caret when an input gains focus.
    mScrollX = 0;
    if (hasFocus && mIsInput) {
        addEventListener(Event::ENTER_FRAME, this, &TextField::blink);
        revealCaret();
    } else {
        removeEventListener(Event::ENTER_FRAME, this, &TextField::blink);
    }
    lookChanged();
}

void TextField::blink() {
    mBlinkFrame = (mBlinkFrame + 1) % (2 * BLINK_FRAMES);
    // The count runs from 0 to 63, and the picture is dropped only at 0 and 32, when the caret
    // appears or vanishes.
    if (mBlinkFrame % BLINK_FRAMES == 0) lookChanged();
}

} // namespace platform
