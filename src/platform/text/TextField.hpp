#pragma once

#include "platform/display/InteractiveObject.hpp"
#include "platform/input/KeyboardEvent.hpp"
#include "platform/text/TextFormat.hpp"

namespace platform {

class TextLayout;

/// A box of text, laid out the same at every scale. It lets the pointer through unless it is an input.
///
/// An input holds one line. It raises `CHANGE`, which bubbles, whenever the user alters its text.
class TextField final : public InteractiveObject {
public:
    explicit TextField(double width = 100, double height = 100, const TextFormat& format = {});
    ~TextField() override;

    const std::string& text() const { return mText; }
    /// Bytes that are not UTF-8 become replacement characters.
    void setText(std::string text) { setRuns({{std::move(text)}}); }
    void setRuns(std::vector<TextRun> runs);

    const TextFormat& format() const { return mFormat; }
    void setFormat(const TextFormat& format);
    void setTextColor(std::uint32_t color);

    /// Its rectangle in its own coordinates: from the origin, unless it sizes itself.
    Rectangle box() const;
    /// Resizes the box, where `setWidth` and `setHeight` would stretch the letters.
    void setBoxSize(double width, double height);
    /// The box takes the text's height and, without wrapping, its width; it keeps its aligned edges.
    void setAutoSize(bool enabled);

    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    /// Whether the text is too large for the box.
    bool overflows() const;
    /// Whether the text has a character that the typeface cannot show.
    bool lacksGlyphs() const;

    /// The first line that shows, from 1 to `maxScrollV`.
    int scrollV() const;
    int maxScrollV() const;
    void setScrollV(int line);

    bool isInput() const { return mIsInput; }
    /// An input takes the pointer, is selectable and is a stop of the tab order.
    void setInput(bool input);
    /// A password shows as dots and cannot be copied.
    bool displayAsPassword() const { return mIsPassword; }
    void setDisplayAsPassword(bool masked);

    /// Whether the user can select its text, once it takes the pointer.
    bool selectable = false;
    /// The characters that the user may enter, singly and as ranges: "0-9a-f.". Empty allows all.
    std::string restrict;
    /// How many characters the user may bring it to; 0 sets no limit.
    int maxChars = 0;

    /// The selection's ends are byte offsets into the text; the caret stands at the second.
    void setSelection(std::size_t anchor, std::size_t caret);
    void selectAll() { setSelection(0, mText.size()); }
    std::size_t caretIndex() const { return mCaret; }
    std::string selectedText() const;

    // For the input router, after it has dispatched the event. Points are in the field's own coordinates.
    void textTyped(std::string_view typed);
    /// Whether the key means something to the field.
    bool keyPressed(int keyCode, Modifiers modifiers = {});
    void pointerPressed(Point point, Modifiers modifiers = {});
    /// The pointer has moved, anywhere, since a press on the field and with the button still down.
    void pointerDragged(Point point);
    void wheelTurned(int lines) { setScrollV(scrollV() - lines); }

    /// Fields that are made alike can show one picture, and so one raster, until they are changed.
    using SharedPicture = Ref<const Picture>;
    void sharePicture(Ref<SharedPicture> shared) { mShared = std::move(shared); }

    const Picture* picture() const override;
    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.transformBounds(box()); }

protected:
    void setUp() override;
    bool covers(Point point) const override { return box().contains(point); }

private:
    static std::string madeValid(std::string_view text);

    bool wraps() const { return mFormat.wrap && !mIsInput; }
    int shownLines() const;
    const TextLayout& layout() const;
    void layoutChanged();
    void lookChanged();
    /// Where the layout's origin lies in the field.
    Point textOrigin() const;

    // Offsets in the text and in what is shown, which differ for a password.
    std::size_t toShown(std::size_t offset) const;
    std::size_t offsetAt(Point point) const;

    bool runShortcut(int keyCode);
    std::optional<std::size_t> caretAfter(int keyCode, Modifiers modifiers) const;
    void replaceSelection(std::string_view replacement);
    void revealCaret();
    void setHasFocus(bool hasFocus);
    void blink();

    std::string mText;
    std::vector<TextRun> mRuns;
    TextFormat mFormat;
    double mWidth;
    double mHeight;
    bool mAutoSize = false;
    bool mIsInput = false;
    bool mIsPassword = false;

    std::size_t mAnchor = 0;
    std::size_t mCaret = 0;
    bool mHasFocus = false;
    int mBlinkFrame = 0;
    int mScrollV = 1;
    double mScrollX = 0;

    mutable Ref<const TextLayout> mLayout;
    mutable Ref<const Picture> mPicture;
    Ref<SharedPicture> mShared;
};

} // namespace platform
