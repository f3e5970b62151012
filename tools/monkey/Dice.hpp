#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace tools {

/// The monkey's own source of chance, apart from the game's. A seed gives the same throws on every machine.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : mEngine(seed) {}

    /// Both ends included.
    int between(int least, int most) { return least + static_cast<int>(mEngine() % (most - least + 1U)); }
    bool oneIn(int count) { return between(1, count) == 1; }

    template <class Range>
    const auto& pick(const Range& range) {
        return *std::next(std::begin(range), between(1, static_cast<int>(std::size(range))) - 1);
    }

private:
    std::mt19937 mEngine;
};

} // namespace tools
