/*
 * Checks raw text for characters that XML forbids and turns references into the characters they
 * stand for. The parser runs the first check over the whole document before pugixml sees it, and
 * resolves references later, separately for each text and attribute value.
 */
#include "platform/data/XmlCharacters.hpp"

#include <glib.h>

#include <algorithm>
#include <charconv>

#include "platform/data/Strings.hpp"

namespace platform {

namespace {

constexpr std::pair<std::string_view, char32_t> ENTITIES[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};

// The parameter is unsigned because bytes of multibyte characters could be negative as plain char
// and would pass for control characters.
bool isControl(unsigned char byte) {
    return byte < ' ' && byte != '\t' && byte != '\n' && byte != '\r';
}

/// The character that "amp", "#38" or "#x26" stands for. It may be a control character, because that is
/// how one is printed.
std::optional<char32_t> characterNamed(std::string_view name) {
    for (const auto& [entity, character] : ENTITIES)
        if (entity == name) return character;
    if (!name.starts_with('#')) return std::nullopt;

    const bool isHex = name.starts_with("#x");
    // "#x26" leaves "26", read in base 16 as 38, the same "&" that "#38" gives.
    name.remove_prefix(isHex ? 2 : 1);
    const char* const last = name.data() + name.size();
    unsigned code = 0;
    const bool isWhole = std::from_chars(name.data(), last, code, isHex ? 16 : 10).ptr == last;
    // A number too large for `code`, or no digits at all, leaves it 0 and is refused by that test.
    // GLib refuses surrogates and codes above 0x10FFFF.
    if (!isWhole || code == 0 || !g_unichar_validate(code)) return std::nullopt;
    return code;
}

} // namespace

std::optional<std::size_t> findIllegalXmlCharacter(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const char* validEnd = nullptr;
    g_utf8_validate_len(text.data(), text.size(), &validEnd);
    // The search ends where valid UTF-8 ends, so it finds the earlier of the two flaws. For a
    // flawless text the offset equals the size.
    const std::size_t offset = std::find_if(text.data(), validEnd, isControl) - text.data();
    return offset < text.size() ? std::optional(offset) : std::nullopt;
}

std::optional<std::string> resolveXmlReferences(std::string_view text) {
    std::string resolved;
    for (std::size_t start; (start = text.find('&')) != text.npos;) {
        const std::size_t end = text.find(';', start);
        if (end == text.npos) return std::nullopt;
        const auto character = characterNamed(text.substr(start + 1, end - start - 1));
        if (!character) return std::nullopt;
        resolved.append(text.substr(0, start)).append(characterFromCode(*character));
        // What has been resolved is not scanned again, so "&amp;lt;" gives "&lt;" and not "<".
        text.remove_prefix(end + 1);
    }
    return resolved.append(text);
}

} // namespace platform
