#include "brax/diagnostics/Logger.hpp"

#include "brax/diagnostics/Diagnostics.hpp"
#include "platform/data/Value.hpp"

namespace brax {

Logger::Message::Message(double number) : Message(Value(number)) {}
Logger::Message::Message(const Object& object) : text(object.toString()) {}
Logger::Message::Message(const Value& value) : text(value.toString()) {}

Logger::Message::Message(const std::exception& error) {
    const auto* known = dynamic_cast<const Error*>(&error);
    text = known ? known->getStackTrace() : Error(error.what()).toString();
}

void Logger::log(Message message, int level, std::string_view tag, bool withStack) {
    if (!onMessage.hasDelegates()) return;
    std::string line = std::move(message.text);
    if (withStack) line += "\n" + Diagnostics::getStackTrace();
    if (!tag.empty()) line = "[" + std::string(tag) + "] " + line;
    onMessage.trigger(line, level);
}

void Logger::debug(Message message, std::string_view tag, bool withStack) {
    log(std::move(message), LogLevel::DEBUG, tag, withStack);
}

void Logger::info(Message message, std::string_view tag, bool withStack) {
    log(std::move(message), LogLevel::INFO, tag, withStack);
}

void Logger::warn(Message message, std::string_view tag, bool withStack) {
    log(std::move(message), LogLevel::WARN, tag, withStack);
}

void Logger::error(Message message, std::string_view tag, bool withStack) {
    log(std::move(message), LogLevel::ERROR, tag, withStack);
}

void Logger::fatal(Message message, std::string_view tag, bool withStack) {
    log(std::move(message), LogLevel::FATAL, tag, withStack);
}

Logger::Logger() {
    Logger::enable();
}

void Logger::setEnabled(bool enabled) {
    enabled ? enable() : disable();
}

void Logger::enable() {
    mEnabled = true;
    onMessage.addDelegate(this, &Logger::handleMessage);
}

void Logger::disable() {
    mEnabled = false;
    onMessage.removeDelegate(this);
}

} // namespace brax
