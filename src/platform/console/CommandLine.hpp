#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A typed line, as a command's name and its arguments. Blanks part the words; a word that begins with a
/// single or a double quote runs to the next such quote.
class CommandLine {
public:
    /// Fails for a quote that is not closed.
    explicit CommandLine(std::string_view line);

    /// Empty for a blank line.
    std::string name() const { return mWords.empty() ? "" : mWords.front(); }
    std::size_t argumentCount() const { return mWords.empty() ? 0 : mWords.size() - 1; }

    // The arguments count from 0. `fallback` stands for one that was left out; one of the wrong kind fails.
    std::string text(std::size_t index, std::string fallback = {}) const;
    int integer(std::size_t index, int fallback = 0) const;
    /// "true" or "false", "on" or "off", 1 or 0.
    bool boolean(std::size_t index, bool fallback = false) const;

private:
    std::vector<std::string> mWords;
};

} // namespace platform
