/*
 * Converts between bytes and base64 through GLib, checking the text strictly before GLib decodes
 * it.
 */
#include "platform/data/Base64.hpp"

#include <algorithm>

#include "platform/data/Errors.hpp"
#include "platform/data/GlibText.hpp"

namespace platform {

std::string Base64::encode(const ByteArray& bytes) {
    return takeGlibText(g_base64_encode(bytes.bytes().data(), bytes.length()));
}

ByteArray Base64::decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return g_ascii_isspace(c); });
    // Padding is dropped here and rebuilt below, so both forms take one path. Text of nothing but
    // "=" becomes empty.
    digits.erase(digits.find_last_not_of('=') + 1);

    // GLib skips what it cannot read, which would turn damaged text into other bytes.
    const auto isDigit = [](char c) { return g_ascii_isalnum(c) || c == '+' || c == '/'; };
    // A single digit left over carries 6 bits, too few for a byte.
    if (digits.size() % 4 == 1 || !std::ranges::all_of(digits, isDigit))
        throw FormatError("Malformed base64 text.");
    if (digits.empty()) return {};

    // 6 digits get 2 signs, 8 get none.
    digits.append((4 - digits.size() % 4) % 4, '=');
    gsize length = 0;
    g_base64_decode_inplace(digits.data(), &length);
    digits.resize(length);
    return ByteArray(std::move(digits));
}

} // namespace platform
