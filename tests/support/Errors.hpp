#pragma once

#include <exception>
#include <string>

namespace tests {

/// The message of the error that `action` throws, or "(no error)".
template <class Action>
std::string errorOf(Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(no error)";
}

} // namespace tests
