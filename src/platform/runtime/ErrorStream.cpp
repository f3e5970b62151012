/*
 * Prints an error as one line, turning its line breaks into spaces.
 */
#include "platform/runtime/ErrorStream.hpp"

#include <algorithm>
#include <cstdio>

namespace platform {

void printError(std::string message) {
    std::ranges::replace(message, '\n', ' ');
    std::fprintf(stderr, "zolt: %s\n", message.c_str());
}

} // namespace platform
