#pragma once

#include <cstdint>

namespace platform {

/// The one source of chance. It starts from a different seed in every run; after `seed` it gives the same
/// numbers on every machine.
class Random {
public:
    static void seed(std::uint64_t seed);

    /// Uniform in [0, 1).
    static double next();
};

} // namespace platform
