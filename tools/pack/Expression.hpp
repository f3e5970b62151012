#pragma once

#include <map>
#include <string>

namespace tools {

/// The parameters and repeat variables in reach, by name. A value is a text, which may spell a number.
using Scope = std::map<std::string, std::string, std::less<>>;

/// The text with each `${...}` replaced by its value. A faulty expression is an `Error`.
std::string substitute(std::string_view text, const Scope& scope);

/// Whether the text can be the name of a variable.
bool isIdentifier(std::string_view text);

} // namespace tools
