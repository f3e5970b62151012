#pragma once

#include <string>

namespace platform {

/// The innermost calls that led here, one a line, as addresses that `addr2line` resolves.
std::string callStack();

} // namespace platform
