#pragma once

#include <string>

namespace platform {

/// Writes a message to the error stream as one line, after the program's name.
void printError(std::string message);

} // namespace platform
