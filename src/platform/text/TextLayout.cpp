/*
 * Shapes coloured runs of text with Pango and paints them line by line through Cairo. The
 * constructor does the shaping: it bounds the size, gives font, text and attributes to a
 * PangoLayout, and measures the lines into mLines and mWidth. The queries and paintLine work from
 * those measurements, whose line pointers belong to the layout, so the layout must not change
 * afterwards. Heights come from linePitch and the line's index, not from Pango. Pango counts in
 * whole units and the callers in doubles, so lengths are converted on the way in and out.
 */
#include "platform/text/TextLayout.hpp"

#include <pango/pangocairo.h>

#include "platform/render/Canvas.hpp"
#include "platform/text/Fonts.hpp"
#include "platform/text/StandIn.hpp"

namespace platform {

namespace {

/// Quicksand rises one size above the baseline and hangs a quarter below.
constexpr double LINE_HEIGHT = 1.25;

// Pango has 1024 units to a pixel, so the bound of 1e6 becomes 1,024,000,000, which still fits an
// int; a length above some 2.1 million would not.
int toPango(double length) {
    return pango_units_from_double(std::clamp(length, -1e6, 1e6));
}

void insert(PangoAttrList* list, PangoAttribute* attribute, std::size_t start, std::size_t length) {
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(start + length);
    pango_attr_list_insert(list, attribute);
}

// Joins the runs into one text. A run's colour starts at the text's size before the run is
// appended, so the attribute has to be made first.
void setText(PangoLayout* layout, std::span<const TextRun> runs, double size) {
    std::string text;
    PangoAttrList* attributes = pango_attr_list_new();
    // Without ligatures the caret can stand between any two letters.
    pango_attr_list_insert(attributes, pango_attr_font_features_new("liga=0"));
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    for (const auto& [part, color] : runs) {
        if (color)
            insert(attributes,
                   pango_attr_foreground_new(*color >> 16 & 0xFF, *color >> 8 & 0xFF, *color & 0xFF),
                   text.size(), part.size());
        text += part;
    }
    // The signs are sought in the joined text, as attributes count its bytes. Each shape reserves
    // room above the baseline, 30 by 20 for a width of 1.5 at size 20, and carries a bare pointer
    // to its sign for paintRun, so the signs must outlive the layout.
    for (const StandIn& sign : StandIn::all()) {
        const PangoRectangle room{0, -toPango(size), toPango(sign.width * size), toPango(size)};
        for (auto at = text.find(sign.character); at != text.npos; at = text.find(sign.character, at + 1))
            insert(
                attributes,
                pango_attr_shape_new_with_data(&room, &room, const_cast<StandIn*>(&sign), nullptr, nullptr),
                at, sign.character.size());
    }
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

void setFont(PangoLayout* layout, const TextFormat& format) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, Fonts::FAMILY);
    pango_font_description_set_weight(
        font, format.weight == TextFormat::Weight::BOLD ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
    // An absolute size is in pixels, not points, so the resolution does not scale it.
    pango_font_description_set_absolute_size(font, toPango(format.size));
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

// The cast is unchecked: the caller has to name the struct that belongs to the type. Null when the
// run has no such attribute.
template <class Attribute>
const Attribute* attributeOf(const PangoGlyphItem& run, PangoAttrType type) {
    for (const GSList* link = run.item->analysis.extra_attrs; link; link = link->next)
        if (static_cast<const PangoAttribute*>(link->data)->klass->type == type)
            return static_cast<const Attribute*>(link->data);
    return nullptr;
}

void paintRun(Canvas& canvas, const PangoGlyphItem& run, Point origin, const TextFormat& format) {
    const auto* own = attributeOf<PangoAttrColor>(run, PANGO_ATTR_FOREGROUND);
    // The channels were stored as 0 to 255, not spread over Pango's 16 bits, so shifting them
    // together restores the colour: 0x4C, 0x8D and 0xFF give 0x4C8DFF.
    canvas.setColor(own ? own->color.red << 16 | own->color.green << 8 | own->color.blue : format.color);

    if (const auto* shape = attributeOf<PangoAttrShape>(run, PANGO_ATTR_SHAPE)) {
        const auto& sign = *static_cast<const StandIn*>(shape->data);
        for (int i = 0; i < run.item->num_chars; ++i)
            sign.paint(canvas, origin + Point{i * sign.width * format.size, 0}, format.size);
        return;
    }
    // As outlines: Cairo would put each glyph's bitmap on a whole pixel, and space the letters unevenly.
    cairo_move_to(canvas.cairo(), origin.x, origin.y);
    pango_cairo_glyph_string_path(canvas.cairo(), run.item->analysis.font, run.glyphs);
    cairo_fill(canvas.cairo());
}

} // namespace

TextLayout::TextLayout(std::span<const TextRun> runs, const TextFormat& format, std::optional<double> width)
    : mFormat(format), mLayout(pango_layout_new(Fonts::context())) {
    // Put as a test for at least 1, so that a NaN ends up as 1 too. The font and the signs' room
    // both use the bounded size, so this comes first.
    mFormat.size = format.size >= 1 ? std::min(format.size, 1000.0) : 1;
    setFont(mLayout, mFormat);
    setText(mLayout, runs, mFormat.size);
    pango_layout_set_auto_dir(mLayout, false);
    pango_layout_set_wrap(mLayout, PANGO_WRAP_WORD_CHAR);
    // A negative width would tell Pango not to wrap at all, hence the floor of 0.
    if (width) pango_layout_set_width(mLayout, toPango(std::max(*width, 0.0)));

    for (const GSList* link = pango_layout_get_lines_readonly(mLayout); link; link = link->next) {
        auto* glyphs = static_cast<PangoLayoutLine*>(link->data);
        int lineWidth = 0;
        for (const GSList* run = glyphs->runs; run; run = run->next)
            lineWidth += pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(run->data)->glyphs);
        mLines.push_back({glyphs, 0, pango_units_to_double(lineWidth)});
        mWidth = std::max(mWidth, mLines.back().width);
    }
    // Needs the final mWidth, hence a second pass. With a widest line of 100, a line of 60 leaves
    // 40 free: it starts at 0, 20 or 40 for left, centre or right.
    for (Line& line : mLines) line.x = (mWidth - line.width) * shareBefore(format.align);
}

TextLayout::~TextLayout() {
    g_object_unref(mLayout);
}

double TextLayout::shareBefore(TextFormat::Align align) {
    return align == TextFormat::Align::LEFT ? 0 : align == TextFormat::Align::CENTER ? 0.5 : 1;
}

double TextLayout::linePitch() const {
    // Size 20 with a leading of 4 gives 29. The floor of 1 keeps a strongly negative leading from
    // making the pitch zero, by which offsetAt divides.
    return std::max(LINE_HEIGHT * mFormat.size + mFormat.leading, 1.0);
}

bool TextLayout::lacksGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(mLayout) > 0;
}

int TextLayout::lineOf(std::size_t offset) const {
    const auto next = std::ranges::upper_bound(mLines, static_cast<int>(offset), {},
                                               [](const Line& line) { return line.glyphs->start_index; });
    return static_cast<int>(next - mLines.begin()) - 1;
}

Rectangle TextLayout::extent(int index, std::size_t from, std::size_t to) const {
    const Line& line = mLines[index];
    const auto xOf = [&](std::size_t offset) {
        const int start = line.glyphs->start_index;
        int x = 0;
        // The clamp lets a caller pass a whole selection for any line: on a line of bytes 6 to 11,
        // places 3 and 20 become 6 and 11.
        pango_layout_line_index_to_x(
            line.glyphs, std::clamp(static_cast<int>(offset), start, start + line.glyphs->length), false, &x);
        return line.x + pango_units_to_double(x);
    };
    const auto [left, right] = std::minmax({xOf(from), xOf(to)});
    return {left, index * linePitch(), right - left, heightOf(1)};
}

std::size_t TextLayout::offsetAt(Point point) const {
    const Line& line = mLines[static_cast<int>(std::clamp(point.y / linePitch(), 0.0, lineCount() - 1.0))];
    int offset = 0;
    int charactersOn = 0;
    // Pango gives the byte where the character under the point starts, and how many characters to
    // step to reach its nearer edge. The step is then turned into bytes, as a UTF-8 character may
    // have several.
    pango_layout_line_x_to_index(line.glyphs, toPango(point.x - line.x), &offset, &charactersOn);
    const char* text = pango_layout_get_text(mLayout);
    return g_utf8_offset_to_pointer(text + offset, charactersOn) - text;
}

void TextLayout::paintLine(Canvas& canvas, int index) const {
    const Line& line = mLines[index];
    // The baseline lies one font size below the line's top.
    Point origin{line.x, index * linePitch() + mFormat.size};
    for (const GSList* link = line.glyphs->runs; link; link = link->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
        paintRun(canvas, run, origin, mFormat);
        origin.x += pango_units_to_double(pango_glyph_string_get_width(run.glyphs));
    }
}

} // namespace platform
