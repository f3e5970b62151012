/*
 * Walks through a symbol's placements and on into the symbols that these hold, building each text
 * field to measure it. Faults gather over all calls, each with the dotted path of placement names
 * that led to the text.
 */
#include "sheet/TextCheck.hpp"

#include <fmt/format.h>

#include "platform/text/TextField.hpp"

namespace tools {

void TextCheck::check(const platform::Symbol& symbol, const std::string& path) {
    // A symbol used in many places is looked at once, and reported under the path that reached it
    // first.
    if (!mChecked.insert(&symbol).second) return;
    const auto& placements = symbol.data().placements;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        // A placement without a name adds nothing, so its faults carry the path of its parent.
        const std::string where = placements[i].name.empty() ? path : path + "." + placements[i].name;
        if (const auto& inner = symbol.content(i).symbol) check(*inner, where);
        if (!placements[i].text) continue;

        const auto field = platform::as<platform::TextField>(symbol.makeChild(i, true));
        std::string text = field->text();
        // Keeps each fault on one line; this is a copy, and the field is still measured with its
        // line breaks.
        std::ranges::replace(text, '\n', ' ');
        if (!text.empty() && field->overflows())
            mFaults.push_back(fmt::format("{}: \"{}\" needs {:.0f} by {:.0f} in a box of {:.0f} by {:.0f}",
                                          where, text, field->textWidth(), field->textHeight(),
                                          field->box().width, field->box().height));
        if (field->lacksGlyphs())
            mFaults.push_back(fmt::format("{}: \"{}\" has a character that the typeface lacks", where, text));
    }
}

} // namespace tools
