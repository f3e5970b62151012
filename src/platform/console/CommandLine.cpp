/*
 * Splits a typed line into words once, in the constructor, and converts single words when asked.
 * The first word is the command's name, so argument 0 is the second entry of `mWords`. The
 * fallback is used only for an argument that is absent; `integer` and `boolean` throw for a word
 * that is there but cannot be read.
 */
#include "platform/console/CommandLine.hpp"

#include <fmt/format.h>

#include <charconv>

#include "platform/core/Error.hpp"
#include "platform/data/Strings.hpp"

namespace platform {

CommandLine::CommandLine(std::string_view line) {
    for (line = trimmed(line); !line.empty(); line = trimmed(line)) {
        const bool isQuoted = line.front() == '"' || line.front() == '\'';
        // The search begins at 1 to pass the opening quote. A quote inside a word is an ordinary
        // character: a"b c" gives the words a"b and c".
        const std::size_t end = line.find(isQuoted ? line.front() : ' ', 1);
        if (isQuoted && end == line.npos) throw Error("A quote is not closed.");
        // For "a b" in quotes, `end` is 4: the first cut drops the closing quote and the second
        // the opening one. An empty pair of quotes still adds a word, which counts as an argument.
        mWords.emplace_back(line.substr(0, end).substr(isQuoted ? 1 : 0));
        line.remove_prefix(end == line.npos ? line.size() : end + 1);
    }
}

std::string CommandLine::text(std::size_t index, std::string fallback) const {
    return index < argumentCount() ? mWords[index + 1] : std::move(fallback);
}

int CommandLine::integer(std::size_t index, int fallback) const {
    if (index >= argumentCount()) return fallback;
    const std::string word = text(index);
    int number = 0;
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Both tests are needed: "12x" converts without a failure but stops before the x, while a
    // number too large for an int is reported as a failure.
    if (failure != std::errc() || end != word.data() + word.size())
        throw Error(fmt::format("'{}' is not a whole number.", word));
    return number;
}

bool CommandLine::boolean(std::size_t index, bool fallback) const {
    if (index >= argumentCount()) return fallback;
    const std::string word = toLowerCase(text(index));
    if (word == "true" || word == "on" || word == "1") return true;
    if (word == "false" || word == "off" || word == "0") return false;
    throw Error(fmt::format("'{}' is neither true nor false.", text(index)));
}

} // namespace platform
