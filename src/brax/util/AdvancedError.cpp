#include "brax/util/AdvancedError.hpp"

namespace brax {

namespace {

/// Keeps an error of the runtime as it is, and turns any other into one.
std::exception_ptr asError(const std::exception_ptr& cause) {
    if (!cause) return nullptr;
    try {
        std::rethrow_exception(cause);
    } catch (const Error&) {
        return cause;
    } catch (const std::exception& other) {
        return std::make_exception_ptr(Error(other.what()));
    }
}

} // namespace

AdvancedError::AdvancedError(const std::string& message, int id, const std::exception_ptr& cause)
    : Error(message, id), mCause(asError(cause)) {}

const Error* AdvancedError::cause() const {
    if (!mCause) return nullptr;
    try {
        std::rethrow_exception(mCause);
    } catch (const Error& error) {
        return &error;
    }
}

std::string AdvancedError::getStackTrace() const {
    return Error::getStackTrace() + (mCause ? " caused by: \n" + cause()->getStackTrace() : "");
}

} // namespace brax
