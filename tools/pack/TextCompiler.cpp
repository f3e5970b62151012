/*
 * Compiles a text element into its format, its box and its coloured runs. The settings are read
 * from the attributes first; a collector then walks the children character by character,
 * collapsing blanks and starting a new run where the colour changes.
 */
#include "pack/TextCompiler.hpp"

#include "pack/ChildCompiler.hpp"
#include "pack/Words.hpp"

namespace tools {

using platform::TextFormat;
using platform::TextRun;

namespace {

/// Gathers words into runs of one colour, with one blank between words and none at the ends of a line.
class RunCollector {
public:
    // Recurses through nested spans, where the innermost colour wins. A missing colour marks text
    // outside of spans.
    void collect(const Element& parent, std::optional<std::uint32_t> color) {
        for (const Element& item : parent.children) {
            Attributes attributes(item);
            if (item.isText()) {
                for (const char c : item.text) add(c, color);
            } else if (item.tag == "br") {
                attributes.finishEmpty();
                append('\n', color);
            } else if (item.tag == "span") {
                collect(item, attributes.required(&Attributes::color, "color"));
                attributes.finish();
            } else if (!isChildSetting(item) || parent.tag != "text") {
                item.failInside(parent);
            }
        }
    }

    std::vector<TextRun> runs;

private:
    void add(char c, std::optional<std::uint32_t> color) {
        if (BLANKS.find(c) != std::string_view::npos) {
            // A blank is only noted here and written once another character follows, so blanks at
            // the end never appear. At the start of the text or of a line none is noted. "  a   b
            // " becomes "a b".
            mOwesBlank = !runs.empty() && !runs.back().text.ends_with('\n');
            return;
        }
        // The blank joins the run before it, even when the next character opens a run of another
        // colour. It is owed only after a run exists, so back() is valid.
        if (mOwesBlank) runs.back().text += ' ';
        append(c, color);
    }

    void append(char c, std::optional<std::uint32_t> color) {
        if (runs.empty() || runs.back().color != color) runs.push_back({"", color});
        runs.back().text += c;
        // This also drops the blank owed before a line break, since `<br>` comes here without
        // passing through add.
        mOwesBlank = false;
    }

    bool mOwesBlank = false;
};

TextFormat readFormat(Attributes& attributes) {
    TextFormat format;
    format.size = attributes.number("size").value_or(format.size);
    if (format.size <= 0) attributes.element().fail("the size should be above 0");
    format.color = attributes.color("color").value_or(format.color);
    format.weight = attributes.choice<TextFormat::Weight>("weight", "medium bold").value_or(format.weight);
    format.align = attributes.choice<TextFormat::Align>("align", "left center right").value_or(format.align);
    format.verticalAlign = attributes.choice<TextFormat::VerticalAlign>("valign", "top middle bottom")
                               .value_or(format.verticalAlign);
    format.leading = attributes.number("leading").value_or(format.leading);
    // A text with a width wraps unless told otherwise, and one without a width does not.
    format.wrap = attributes.flag("wrap").value_or(attributes.element().find("width") != nullptr);
    return format;
}

} // namespace

platform::TextData compileText(Attributes& attributes) {
    platform::TextData text;
    text.format = readFormat(attributes);
    text.autoSize = attributes.flag("autoSize").value_or(false);
    // A fixed box needs both sides. With autoSize either may be left out and is then 0.
    const auto side = [&](std::string_view name) {
        return text.autoSize ? attributes.number(name).value_or(0)
                             : attributes.required(&Attributes::number, name);
    };
    text.width = side("width");
    text.height = side("height");
    text.input = attributes.flag("input").value_or(false);
    text.password = attributes.flag("password").value_or(false);
    text.restriction = attributes.text("restrict").value_or("");
    text.maxChars = attributes.integer("maxChars").value_or(0);

    RunCollector collector;
    // The text starts without a colour of its own, so its runs differ from those of a span even if
    // that span names the colour of the format.
    collector.collect(attributes.element(), {});
    text.runs = std::move(collector.runs);
    return text;
}

} // namespace tools
