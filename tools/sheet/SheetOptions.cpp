/*
 * Reads the command line into SheetOptions. Words and options may be mixed: the first two words
 * are the library and the picture, and further ones choose symbols. Options other than --pages
 * take the argument that follows as their value. Whatever cannot be read ends the parsing with a
 * platform::Error that says why, so a caller gets complete options or none.
 */
#include "sheet/SheetOptions.hpp"

#include <fmt/format.h>

#include <charconv>
#include <ranges>

#include "platform/core/Error.hpp"

namespace tools {

const char* const SheetOptions::USAGE = R"(Usage: zolt-sheet LIBRARY OUT.png [SYMBOL[:LABEL]...] [OPTION...]

Draws the symbols of an art library (as shared/Art) at each of their labels, and reports texts that do not
fit. A SYMBOL may hold *; with a LABEL it is shown only there.

  --scale N        N pixels to a unit
  --frames 1,5,9   these frames instead, with nested clips running; with a LABEL, as played from there
  --every N        the same for every Nth frame
  --inside PATH    go through the labels or frames of this child (as content_mc), not the symbol's own
  --pages          split a long sheet into OUT.png, OUT-2.png and so on
  --content DIR    the folder of the sources, if not ./content
)";

namespace {

// Number follows from the type of the limits: 0.1 and 8.0 read a double, 1 and LAST_FRAME an int.
template <class Number>
Number numberFor(std::string_view option, std::string_view text, Number least, Number most) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The text must be used up, so "5x" fails. The range is tested as a negated "within", because
    // a NaN, which from_chars accepts for a double, would slip past a test for "below or above".
    if (error != std::errc() || end != text.data() + text.size() || !(number >= least && number <= most))
        throw platform::Error(
            fmt::format("{} takes a number from {} to {}, not \"{}\".", option, least, most, text));
    return number;
}

// A repeated --frames adds to the list, so "1,5" and then "9" give 1, 5 and 9; for the other
// options the last value wins. An empty part, as in "1,,5", is no number and fails.
void setOption(SheetOptions& options, const std::string& name, const std::string& value) {
    constexpr int LAST_FRAME = 100000;
    if (name == "--scale")
        options.scale = numberFor(name, value, 0.1, 8.0);
    else if (name == "--frames")
        for (const auto part : std::views::split(value, ','))
            options.frames.push_back(numberFor(name, std::string(part.begin(), part.end()), 1, LAST_FRAME));
    else if (name == "--every")
        options.every = numberFor(name, value, 1, LAST_FRAME);
    else if (name == "--inside")
        options.inside = value;
    else if (name == "--content")
        options.content = value;
    else
        throw platform::Error("There is no option " + name + ".");
}

} // namespace

SheetOptions SheetOptions::parse(std::span<const std::string> arguments) {
    SheetOptions options;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A single dash does not make an option, so "-x" counts as a word.
        if (!argument.starts_with("--"))
            words.push_back(argument);
        else if (argument == "--pages")
            options.pages = true;
        else if (++i < arguments.size())
            setOption(options, argument, arguments[i]);
        else
            throw platform::Error(argument + " needs a value.");
    }
    // The accesses to words[0] and words[1] and the subspan below rely on this.
    if (words.size() < 2) throw platform::Error("Name a library and the picture to write.");

    options.library = words[0];
    options.output = words[1];
    for (const std::string& word : std::span(words).subspan(2)) {
        const std::size_t colon = word.find(':');
        // "hero:idle" gives the pattern "hero" and the label "idle". Without a colon, find returns
        // npos and substr takes the whole word. Only the first colon splits, so a label may
        // contain more.
        options.choices.push_back({word.substr(0, colon), colon == word.npos ? "" : word.substr(colon + 1)});
    }
    // Without a choice, every symbol is shown, with no label set.
    if (options.choices.empty()) options.choices.push_back({"*"});
    return options;
}

} // namespace tools
