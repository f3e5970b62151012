/*
 * Cuts URLs apart by plain text search, with no check that they are well formed. The functions
 * keep no state, and a mark that is missing gives the whole text or an empty result. Query values
 * alone are decoded: unescape walks the text, takeEscape reads one escape, and completePair may
 * use up a second.
 */
#include "brax/util/UrlUtils.hpp"

#include <charconv>
#include <optional>

#include "platform/data/Strings.hpp"

namespace brax {

using platform::split;

namespace {

std::string_view withoutQuery(std::string_view url) {
    // Without a "?" rfind gives npos, and substr then keeps the whole text.
    return url.substr(0, url.rfind('?'));
}

/// Takes an escape from the front of the text, if it begins with one, and gives its 16-bit code.
std::optional<char32_t> takeEscape(std::string_view& text) {
    // "%u" needs four digits and so ends at 2 * 3 = 6; a plain "%" needs two and ends at 3.
    const std::size_t start = text.starts_with("%u") ? 2 : 1;
    const std::size_t end = start * 3;
    if (!text.starts_with('%') || text.size() < end) return std::nullopt;

    unsigned code = 0;
    // The parse must stop exactly at the end, so "%4G" is refused and the text stays as it was.
    if (std::from_chars(&text[start], text.data() + end, code, 16).ptr != text.data() + end)
        return std::nullopt;
    text.remove_prefix(end);
    return code;
}

/// Joins the first half of a surrogate pair with the second, if that follows.
char32_t completePair(char32_t first, std::string_view& text) {
    // Reads ahead on a copy, so an escape that is no second half stays in the text. "%uD83D%uDE00"
    // gives 0x10000 + 0xF600 = 0x1F600.
    std::string_view rest = text;
    const char32_t second = takeEscape(rest).value_or(0);
    if ((first & 0xFC00) != 0xD800 || (second & 0xFC00) != 0xDC00) return first;
    text = rest;
    return 0x10000 + ((first & 0x3FF) << 10 | (second & 0x3FF));
}

std::string unescape(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        if (const auto code = takeEscape(text)) {
            decoded += platform::characterFromCode(completePair(*code, text));
        } else {
            // A "%" that begins no escape is kept as an ordinary character.
            decoded += text.front();
            text.remove_prefix(1);
        }
    }
    return decoded;
}

} // namespace

std::string UrlUtils::canonicalize(std::string_view url) {
    return platform::replaceEach(url, "\\", "/");
}

std::string UrlUtils::getParent(std::string_view url) {
    const std::size_t slash = withoutQuery(url).rfind('/');
    return std::string(slash == url.npos ? "" : url.substr(0, slash));
}

std::string UrlUtils::getName(std::string_view url) {
    return split(withoutQuery(url), "/").back();
}

bool UrlUtils::isAbsoluteUrl(std::string_view url) {
    return split(url, ":/").size() == 2;
}

std::string UrlUtils::getHost(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == url.npos) return {};
    url.remove_prefix(colon + 1);
    if (url.starts_with("//")) url.remove_prefix(2);
    return std::string(url.substr(0, url.find_first_of("/?#")));
}

std::map<std::string, std::string> UrlUtils::getQueryParams(std::string_view url) {
    std::map<std::string, std::string> params;
    const std::size_t mark = url.find('?');
    if (mark == url.npos) return params;
    for (const std::string& piece : split(url.substr(mark + 1), "&")) {
        const auto parts = split(piece, "=");
        // A repeated name keeps its last value: "a=1&a=2" gives "2".
        if (!piece.empty()) params[parts[0]] = parts.size() > 1 ? unescape(parts[1]) : "";
    }
    return params;
}

} // namespace brax
