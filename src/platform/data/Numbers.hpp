#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// The shortest decimal text that reads back as the number: "3", "0.5", "1e+21", "NaN", "-Infinity".
std::string numberToString(double number);

/// Reads a decimal or "0x" number between optional white space. The empty text is 0, anything else NaN.
double parseNumber(std::string_view text);

/// Truncated towards zero and wrapped to 32 bits; 0 for NaN and the infinities.
std::int32_t toInt32(double number);
std::uint32_t toUint32(double number);

} // namespace platform
