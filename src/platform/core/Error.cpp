/*
 * Puts an error into words, also when it has no message.
 */
#include "platform/core/Error.hpp"

namespace platform {

std::string Error::toString() const {
    return message().empty() ? "Error" : "Error: " + message();
}

} // namespace platform
