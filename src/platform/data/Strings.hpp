#pragma once

#include <string>
#include <string_view>
#include <vector>

// Operations on UTF-8 texts.
namespace platform {

/// The pieces between the separators, empty ones included; there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// Every occurrence replaced, in one pass from the left.
std::string replaceEach(std::string_view text, std::string_view pattern, std::string_view replacement);

std::string_view trimmed(std::string_view text);
std::string toUpperCase(std::string_view text);
std::string toLowerCase(std::string_view text);

/// One text for each character.
std::vector<std::string> charactersOf(std::string_view text);
/// At most `most` characters: a longer text keeps its start and its end, joined by "…".
std::string shortened(std::string_view text, std::size_t most);
std::string characterFromCode(char32_t code);

/// The text with every malformed sequence replaced by U+FFFD.
std::string toValidUtf8(std::string_view text);

} // namespace platform
