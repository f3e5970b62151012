#pragma once

namespace brax {

/// How much a log line matters.
struct LogLevel {
    static constexpr int DEBUG = 0;
    static constexpr int INFO = 1;
    static constexpr int WARN = 2;
    static constexpr int ERROR = 3;
    static constexpr int FATAL = 4;
};

} // namespace brax
