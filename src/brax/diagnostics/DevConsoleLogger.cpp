#include "brax/diagnostics/DevConsoleLogger.hpp"

#include <fmt/format.h>

#include "platform/console/Console.hpp"

namespace brax {

using platform::CommandLine;
using platform::Console;
using Type = platform::ConsoleMessage::Type;

namespace {

Type messageTypeOf(int level) {
    switch (level) {
        case LogLevel::ERROR:
            return Type::ERROR;
        case LogLevel::FATAL:
            return Type::FATAL;
        case LogLevel::INFO:
            return Type::INFO;
        case LogLevel::WARN:
            return Type::WARNING;
        default:
            return Type::DEBUG;
    }
}

} // namespace

DevConsoleLogger::DevConsoleLogger() {
    const auto setLevel = [this](const CommandLine& line) { threshold = line.integer(0, 0); };
    const auto printLevel = [this] {
        Console::current().addSystemMessage(fmt::format("Current logging level is '{}'", threshold));
    };
    Console& console = Console::current();
    console.createCommand("setLoggingLevel", this, setLevel, "Logging",
                          "Set the current logging level (ERROR,FATAL,INFO,WARN,DEBUG)");
    console.createCommand("getLoggingLevel", this, printLevel, "Logging", "Print the current logging level");
}

void DevConsoleLogger::handleMessage(const std::string& text, int level) {
    if (level >= threshold) Console::current().print(text, messageTypeOf(level));
}

} // namespace brax
