/*
 * Gathers text helpers, of which replacing is built on splitting and joining. Case conversion and
 * UTF-8 repair rely on GLib, whose allocated results go through `takeGlibText()`. Characters are
 * counted here as UTF-8 sequences, not bytes.
 */
#include "platform/data/Strings.hpp"

#include <fmt/format.h>

#include "platform/data/GlibText.hpp"

namespace platform {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator never matches, so the text stays in one piece.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The rest is added even when empty: "a," gives "a" and "", and an empty text gives one empty
    // piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string replaceEach(std::string_view text, std::string_view pattern, std::string_view replacement) {
    // Inserted replacements are not searched again, so a replacement may contain the pattern.
    return join(split(text, pattern), replacement);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::string toUpperCase(std::string_view text) {
    // Repaired first, because GLib's case functions expect valid UTF-8.
    return takeGlibText(g_utf8_strup(toValidUtf8(text).c_str(), -1));
}

std::string toLowerCase(std::string_view text) {
    return takeGlibText(g_utf8_strdown(toValidUtf8(text).c_str(), -1));
}

std::vector<std::string> charactersOf(std::string_view text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a character. One at the very start has nothing to
        // continue and begins its own.
        const bool continues = (byte & 0xC0) == 0x80 && !characters.empty();
        if (!continues) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

std::string shortened(std::string_view text, std::size_t most) {
    const std::vector<std::string> characters = charactersOf(text);
    if (characters.size() <= most) return std::string(text);
    // Must come before the subtraction, as `most - 1` would wrap around for 0.
    if (most == 0) return "";
    // The ellipsis takes one place and the tail gets the odd one: "abcdefghij" cut to 6 has head 2
    // and tail 3, giving "ab…hij".
    const std::size_t head = (most - 1) / 2;
    const std::size_t tail = most - 1 - head;
    std::string result;
    for (std::size_t i = 0; i < head; ++i) result += characters[i];
    result += "\u2026";
    for (std::size_t i = characters.size() - tail; i < characters.size(); ++i) result += characters[i];
    return result;
}

std::string characterFromCode(char32_t code) {
    char bytes[6];
    // Codes that are no character, such as the surrogate 0xD800, become the replacement character
    // U+FFFD.
    const int length = g_unichar_to_utf8(g_unichar_validate(code) ? code : 0xFFFD, bytes);
    return {bytes, bytes + length};
}

std::string toValidUtf8(std::string_view text) {
    // An empty view may have a null address, which must not reach GLib.
    if (text.empty()) return {};
    return takeGlibText(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
}

} // namespace platform
