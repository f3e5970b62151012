#pragma once

#include <utility>

namespace platform {

/// Runs a function when the scope ends, also when an error ends it.
template <class Function>
class ScopeExit {
public:
    explicit ScopeExit(Function function) : mFunction(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { mFunction(); }

private:
    Function mFunction;
};

} // namespace platform
