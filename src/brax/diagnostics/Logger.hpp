#pragma once

#include <string_view>

#include "brax/actions/Action.hpp"
#include "brax/diagnostics/LogLevel.hpp"

namespace brax {

/// The static front through which everything logs, and the base of the sinks that receive the lines. The
/// front filters nothing; each sink applies its own threshold.
class Logger : public Object, public IDisposable {
public:
    /// The text of whatever is logged.
    struct Message {
        Message(const char* text) : text(text) {}
        Message(std::string text) : text(std::move(text)) {}
        Message(std::string_view text) : text(text) {}
        Message(double number);
        Message(const std::exception& error);
        Message(const Object& object);
        Message(const Value& value);

        std::string text;
    };

    /// The line and its level.
    static inline Action<std::string, int> onMessage;

    static void log(Message message, int level, std::string_view tag = {}, bool withStack = false);
    static void debug(Message message, std::string_view tag = {}, bool withStack = false);
    static void info(Message message, std::string_view tag = {}, bool withStack = false);
    static void warn(Message message, std::string_view tag = {}, bool withStack = false);
    static void error(Message message, std::string_view tag = {}, bool withStack = false);
    static void fatal(Message message, std::string_view tag = {}, bool withStack = false);

    virtual bool enabled() const { return mEnabled; }
    virtual void setEnabled(bool enabled);
    void dispose() override { disable(); }

    /// The lowest level that this sink passes on.
    int threshold = -1;

protected:
    /// A new sink is enabled at once.
    Logger();

    virtual void enable();
    virtual void disable();
    /// Receives every line, whatever its level.
    virtual void handleMessage(const std::string& text, int level) = 0;

private:
    bool mEnabled = false;
};

} // namespace brax
