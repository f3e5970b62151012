#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace platform {

/// A compiled regular expression. Matching takes linear time, so there are no back-references and no
/// look-around. A named group is written `(?P<name>...)`.
class Regex {
public:
    /// Where an expression matched, and what its groups took.
    struct Match {
        /// Nothing for a group that took no part. Group 0 is the whole match.
        std::optional<std::string> group(std::size_t number) const { return groups.at(number); }
        std::optional<std::string> group(const std::string& name) const { return group(numbers.at(name)); }

        /// In bytes.
        std::size_t index = 0;
        std::vector<std::optional<std::string>> groups;
        std::map<std::string, int> numbers;
    };

    enum class Case { SENSITIVE, IGNORED };

    /// A `FormatError` for a malformed pattern.
    explicit Regex(std::string_view pattern, Case letterCase = Case::SENSITIVE);

    /// A pattern that matches just this text.
    static std::string escape(std::string_view text);

    const std::string& source() const;

    /// Whether it matches anywhere in the text.
    bool test(std::string_view text) const;
    /// The leftmost match.
    std::optional<Match> exec(std::string_view text) const;
    /// A match of the whole text.
    std::optional<Match> matchWhole(std::string_view text) const;

    /// The replacement is taken literally.
    std::string replaceFirst(std::string text, std::string_view replacement) const;
    std::string replaceEach(std::string text, std::string_view replacement) const;

private:
    std::optional<Match> match(std::string_view text, bool whole) const;

    std::shared_ptr<const re2::RE2> mCompiled;
};

} // namespace platform
