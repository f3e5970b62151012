/*
 * Converts between raw text, file paths and URLs, and passes web addresses to the host. The file
 * functions build on the two codecs, so a path given to fileUrl comes back from pathOfUrl in its
 * absolute form. Both pathOfUrl and openWebPage look at the scheme first and throw an Error for an
 * address of another kind.
 */
#include "platform/io/Url.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <glib.h>

#include "platform/runtime/Runtime.hpp"

namespace platform {

std::string encodeUrlPart(std::string_view text, const char* keep) {
    const std::string kept = std::string("-._~") + keep;
    std::string encoded;
    for (const char c : text) {
        // Works on bytes, not characters: the two UTF-8 bytes of "é" become "%C3%A9".
        if (g_ascii_isalnum(c) || kept.find(c) != std::string::npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string decodeUrlPart(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && g_ascii_isxdigit(text[i + 1]) &&
            g_ascii_isxdigit(text[i + 2])) {
            decoded +=
                static_cast<char>(g_ascii_xdigit_value(text[i + 1]) * 16 + g_ascii_xdigit_value(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string schemeOf(const std::string& url) {
    const char* scheme = g_uri_peek_scheme(url.c_str());
    return scheme ? scheme : "";
}

std::string fileUrl(const std::filesystem::path& path) {
    return "file://" + encodeUrlPart(std::filesystem::absolute(path).string(), "/");
}

std::filesystem::path pathOfUrl(const std::string& url) {
    const Error noFile(fmt::format("\"{}\" names no file on this computer", url));
    // Cut before decoding, so an escaped "%3F" remains part of the file's name.
    std::string_view rest = std::string_view(url).substr(0, url.find('?'));
    if (const std::string scheme = schemeOf(url); !scheme.empty()) {
        if (scheme != "file") throw noFile;
        rest.remove_prefix(scheme.size() + 1);
        if (rest.starts_with("//")) rest.remove_prefix(2);
        if (!rest.starts_with('/')) throw noFile;
    }
    const std::string path = decodeUrlPart(rest);
    // "%00" decodes to a zero byte, at which the system would end the name.
    if (path.empty() || path.find('\0') != std::string::npos) throw noFile;
    return path.starts_with('/') ? std::filesystem::path(path) : Runtime::current().programFolder() / path;
}

bool openWebPage(const std::string& url) {
    const std::string scheme = schemeOf(url);
    const bool hasControls = std::ranges::any_of(url, [](char c) { return g_ascii_iscntrl(c); });
    // "http:page" has the right scheme but no "://", so it is refused too.
    if ((scheme != "http" && scheme != "https") || url.compare(scheme.size(), 3, "://") != 0 || hasControls)
        throw Error(fmt::format("\"{}\" is not the address of a web page", url));
    return Runtime::current().host().openLink(url);
}

} // namespace platform
