/*
 * Counts heap allocations per thread, by replacing the global operators or through the sanitizer's
 * hook, and gives the difference across one action.
 */
#include "support/Allocations.hpp"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t sCount = 0;
}

#ifdef __SANITIZE_ADDRESS__

// The sanitizer keeps its own allocator, and calls this for every block.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++sCount;
}

#else

void* operator new(std::size_t size) {
    ++sCount;
    // `malloc(0)` may return null, which would pass for a failure, so an empty request takes one
    // byte.
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

#endif

std::size_t tests::allocationsOf(const std::function<void()>& action) {
    const std::size_t before = sCount;
    action();
    return sCount - before;
}
