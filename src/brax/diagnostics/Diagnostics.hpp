#pragma once

#include <string>
#include <string_view>

namespace brax {

/// The checks of invariants and of bad input.
class Diagnostics {
public:
    Diagnostics() = delete;

    /// Logs a warning and goes on.
    static void assertWarn(bool condition, std::string_view message = "null");

    /// Throws "Assertion failed. " and the message.
    static void assertFatal(bool condition, std::string_view message = "null") {
        if (!condition) fail(message);
    }

    /// The failure of `assertFatal`, for a message that is costly to build.
    [[noreturn]] static void fail(std::string_view message);

    [[noreturn]] static void debugBreak();

    /// The calls that led here, one a line.
    static std::string getStackTrace();
};

} // namespace brax
