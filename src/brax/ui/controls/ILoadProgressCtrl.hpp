#pragma once

#include "brax/Base.hpp"

namespace brax {

/// A display of how far the start-up loads have come.
class ILoadProgressCtrl {
public:
    virtual ~ILoadProgressCtrl() = default;

    virtual void setStatus(const std::string& status) = 0;
    /// A whole number from 0 to 100.
    virtual void setProgress(double percent) = 0;
    virtual void setError(const Error& error) = 0;
    virtual void clearProgress() = 0;
};

} // namespace brax
