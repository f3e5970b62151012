/*
 * Wraps RE2 behind owned strings and optional groups. The constructor compiles the pattern or
 * throws, so the other methods can rely on a valid expression. `exec()` and `matchWhole()` share
 * `match()` and differ only in anchoring.
 */
#include "platform/data/Regex.hpp"

#include <re2/re2.h>

#include "platform/data/Errors.hpp"
#include "platform/data/Strings.hpp"

namespace platform {

namespace {

re2::StringPiece piece(std::string_view text) {
    // RE2 tells an empty group from an absent one by its address, so no text may lack one.
    return {text.data() ? text.data() : "", text.size()};
}

std::string literalRewrite(std::string_view replacement) {
    // RE2 reads "\1" in a replacement as group 1; doubling the backslashes makes it plain text.
    return replaceEach(replacement, "\\", "\\\\");
}

} // namespace

Regex::Regex(std::string_view pattern, Case letterCase) {
    // `Quiet` stops RE2 from logging a bad pattern, which is reported by the exception below
    // instead.
    RE2::Options options(RE2::Quiet);
    options.set_case_sensitive(letterCase == Case::SENSITIVE);
    // Copies of a `Regex` share this one compiled expression.
    mCompiled = std::make_shared<RE2>(piece(pattern), options);
    if (!mCompiled->ok()) throw FormatError("Malformed regular expression: " + mCompiled->error());
}

std::string Regex::escape(std::string_view text) {
    return RE2::QuoteMeta(piece(text));
}

const std::string& Regex::source() const {
    return mCompiled->pattern();
}

bool Regex::test(std::string_view text) const {
    return RE2::PartialMatch(piece(text), *mCompiled);
}

std::optional<Regex::Match> Regex::exec(std::string_view text) const {
    return match(text, false);
}

std::optional<Regex::Match> Regex::matchWhole(std::string_view text) const {
    return match(text, true);
}

std::string Regex::replaceFirst(std::string text, std::string_view replacement) const {
    RE2::Replace(&text, *mCompiled, literalRewrite(replacement));
    return text;
}

std::string Regex::replaceEach(std::string text, std::string_view replacement) const {
    RE2::GlobalReplace(&text, *mCompiled, literalRewrite(replacement));
    return text;
}

std::optional<Regex::Match> Regex::match(std::string_view text, bool whole) const {
    const re2::StringPiece subject = piece(text);
    // One more than the pattern's own groups, for the whole match at 0.
    const int count = mCompiled->NumberOfCapturingGroups() + 1;
    std::vector<re2::StringPiece> groups(count);
    if (!mCompiled->Match(subject, 0, text.size(), whole ? RE2::ANCHOR_BOTH : RE2::UNANCHORED, groups.data(),
                          count))
        return std::nullopt;

    // The groups are views into the subject, so the distance between addresses is the byte index:
    // "b+" in "aabb" gives 2.
    Match found{
        static_cast<std::size_t>(groups[0].data() - subject.data()), {}, mCompiled->NamedCapturingGroups()};
    // Copies the groups, since the views end with the text. For "(a)|(b)" on "b", group 1 is
    // absent and group 2 is "b".
    for (const re2::StringPiece& group : groups)
        found.groups.push_back(group.data() ? std::optional(std::string(group)) : std::nullopt);
    return found;
}

} // namespace platform
