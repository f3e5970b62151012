/*
 * Converts numbers to text and back, and wraps doubles to 32-bit integers. Printing takes the
 * shortest digits and the place of the decimal point from `shortestDigits()`, then chooses plain
 * or exponent notation. Parsing strips white space and one sign before `parseUnsigned()` reads the
 * rest.
 */
#include "platform/data/Numbers.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/data/Strings.hpp"

namespace platform {

namespace {

constexpr double TWO_TO_THE_32 = 4294967296.0;

/// The shortest digits of a positive number, and how many of them stand before the decimal point.
std::pair<std::string, int> shortestDigits(double number) {
    char buffer[32];
    const std::string text(
        buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::scientific).ptr);
    const std::size_t exponent = text.find('e');
    // 123.45 is first written as "1.2345e+02", which gives the digits "12345" and the point 3.
    return {replaceEach(text.substr(0, exponent), ".", ""), std::stoi(text.substr(exponent + 1)) + 1};
}

double parseUnsigned(std::string_view text) {
    if (text == "Infinity") return INFINITY;

    const bool isHex = text.starts_with("0x") || text.starts_with("0X");
    if (isHex) text.remove_prefix(2);
    const std::string_view allowed = isHex ? "0123456789abcdefABCDEF" : "0123456789.eE+-";
    // The sign is already gone, so a second one, as in "--5", gives NaN. The character check also
    // keeps out words such as "inf" that `from_chars` would accept.
    if (text.empty() || text[0] == '-' || text.find_first_not_of(allowed) != text.npos) return NAN;

    double number = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number,
                                              isHex ? std::chars_format::hex : std::chars_format::general);
    if (end != last) return NAN;
    // A minus can only belong to the exponent here, so "1e-999" gives 0 and "1e999" Infinity.
    if (error == std::errc::result_out_of_range) return text.find('-') == text.npos ? INFINITY : 0;
    return number;
}

} // namespace

std::string numberToString(double number) {
    if (std::isnan(number)) return "NaN";
    // Also catches negative zero, which prints without a sign.
    if (number == 0) return "0";
    if (number < 0) return "-" + numberToString(-number);
    if (std::isinf(number)) return "Infinity";

    auto [digits, point] = shortestDigits(number);
    const int count = static_cast<int>(digits.size());
    // 1e20 has point 21 and is written out in full; 1e21 has 22 and becomes "1e+21". At the small
    // end, 0.000001 stays plain and 1e-7 does not.
    if (point > 21 || point <= -6) {
        if (count > 1) digits.insert(1, ".");
        return fmt::format("{}e{:+}", digits, point - 1);
    }
    if (point <= 0) return "0." + std::string(-point, '0') + digits;
    return point < count ? digits.insert(point, ".") : digits.append(point - count, '0');
}

double parseNumber(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return 0;
    if (text[0] == '-') return -parseUnsigned(text.substr(1));
    return parseUnsigned(text[0] == '+' ? text.substr(1) : text);
}

std::uint32_t toUint32(double number) {
    if (!std::isfinite(number)) return 0;
    // The remainder lies within ±2^32, so the cast to 64 bits is defined. The second cast wraps:
    // -1 becomes 4294967295, which `toInt32()` turns back into -1.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(number, TWO_TO_THE_32)));
}

std::int32_t toInt32(double number) {
    return static_cast<std::int32_t>(toUint32(number));
}

} // namespace platform
