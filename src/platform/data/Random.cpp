#include "platform/data/Random.hpp"

#include <random>

namespace platform {

namespace {

std::mt19937_64& engine() {
    static std::mt19937_64 engine(std::random_device{}());
    return engine;
}

} // namespace

void Random::seed(std::uint64_t seed) {
    engine().seed(seed);
}

double Random::next() {
    // The standard distributions differ between libraries; the top 53 bits do not.
    return static_cast<double>(engine()() >> 11) * 0x1p-53;
}

} // namespace platform
