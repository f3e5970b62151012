#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {

/// One entry of the console's log.
struct ConsoleMessage {
    /// `USER` is what was typed, `SYSTEM` an answer, `HOORAY` a success.
    enum class Type { USER, SYSTEM, ERROR, WARNING, FATAL, HOORAY, TRACE, DEBUG, INFO };

    /// Milliseconds since 1970.
    double timestamp = 0;
    Type type = Type::SYSTEM;
    std::string text;
    std::string tag;

    /// In lower case; empty for a value that is no type.
    std::string_view typeName() const {
        static constexpr std::array NAMES{"user",   "system", "error", "warning", "fatal",
                                          "hooray", "trace",  "debug", "info"};
        const auto index = static_cast<std::size_t>(type);
        return index < NAMES.size() ? NAMES[index] : "";
    }
};

} // namespace platform
