#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// The base of every error that the runtime, the engine and the game throw or report.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message = "", int errorID = 0)
        : std::runtime_error(message), mErrorID(errorID) {}

    std::string message() const { return what(); }
    int errorID() const { return mErrorID; }

    /// "Error: " and the message.
    virtual std::string toString() const;

    /// The error's text and where it came from, as far as that is known. No call stack is recorded.
    virtual std::string getStackTrace() const { return toString(); }

private:
    int mErrorID;
};

} // namespace platform
