#pragma once

#include <exception>

#include "brax/Base.hpp"

namespace brax {

/// An error that carries the error that caused it.
class AdvancedError : public Error {
public:
    /// In a `catch` block, `std::current_exception()` is the cause.
    explicit AdvancedError(const std::string& message = "", int id = 0,
                           const std::exception_ptr& cause = nullptr);

    /// Null when there is none.
    const Error* cause() const;

    /// This error's trace, then that of each cause.
    std::string getStackTrace() const override;

private:
    std::exception_ptr mCause;
};

} // namespace brax
