#pragma once

#include <span>
#include <vector>

#include "platform/geom/Rectangle.hpp"
#include "platform/text/TextFormat.hpp"

struct _PangoLayout;
struct _PangoLayoutLine;

namespace platform {

class Canvas;

/// A text broken into lines, which are aligned within the widest. Places in the text are byte offsets.
class TextLayout {
public:
    /// Without a width only line feeds break the text.
    TextLayout(std::span<const TextRun> runs, const TextFormat& format, std::optional<double> width);
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;
    ~TextLayout();

    /// How much of the free room lies to the left of a text.
    static double shareBefore(TextFormat::Align align);

    int lineCount() const { return static_cast<int>(mLines.size()); }
    double width() const { return mWidth; }
    double heightOf(int lineCount) const { return lineCount * linePitch() - mFormat.leading; }
    double linePitch() const;
    /// Whether the text has a character that the typeface cannot show.
    bool lacksGlyphs() const;

    int lineOf(std::size_t offset) const;
    /// The part of a line that lies between two places; without width when they are the same.
    Rectangle extent(int line, std::size_t from, std::size_t to) const;
    /// The place between characters that is nearest to a point.
    std::size_t offsetAt(Point point) const;

    void paintLine(Canvas& canvas, int line) const;

private:
    struct Line {
        _PangoLayoutLine* glyphs;
        double x;
        double width;
    };

    TextFormat mFormat;
    _PangoLayout* mLayout;
    std::vector<Line> mLines;
    double mWidth = 0;
};

} // namespace platform
