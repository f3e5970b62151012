#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tools {

constexpr std::string_view BLANKS = " \t\r\n";

std::string_view trimmed(std::string_view text);

/// The trimmed parts between any of the separators, without the empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators = BLANKS);

/// The finite decimal number that is the whole text, blanks aside.
std::optional<double> parseNumber(std::string_view text);

/// To six decimals, without trailing zeros.
std::string formatNumber(double number);

} // namespace tools
