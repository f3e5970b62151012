#pragma once

#include <cstddef>
#include <functional>

namespace tests {

/// How many times the action takes memory from the heap on this thread.
std::size_t allocationsOf(const std::function<void()>& action);

} // namespace tests
