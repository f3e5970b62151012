#include "brax/diagnostics/Diagnostics.hpp"

#include "brax/diagnostics/Logger.hpp"
#include "brax/util/AdvancedError.hpp"
#include "platform/core/CallStack.hpp"

namespace brax {

namespace {

std::string failureText(std::string_view message) {
    return "Assertion failed. " + std::string(message);
}

} // namespace

void Diagnostics::assertWarn(bool condition, std::string_view message) {
    if (!condition) Logger::warn(failureText(message));
}

void Diagnostics::fail(std::string_view message) {
    throw Error(failureText(message));
}

void Diagnostics::debugBreak() {
    throw AdvancedError("Debug break");
}

std::string Diagnostics::getStackTrace() {
    return platform::callStack();
}

} // namespace brax
