/*
 * Turns the current call stack into text by way of glibc's `backtrace`.
 */
#include "platform/core/CallStack.hpp"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace platform {

std::string callStack() {
    std::array<void*, 8> frames;
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames.data(), count),
                                                               &std::free);

    std::string text;
    // Frame 0 is this function itself, so 8 frames give at most 7 lines. Without names the text
    // stays empty.
    for (int i = 1; names && i < count; ++i) {
        const std::string_view name = names[i];
        text.append(i > 1 ? "\n" : "").append("  at ").append(name.substr(name.rfind('/') + 1));
    }
    return text;
}

} // namespace platform
