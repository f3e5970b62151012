#pragma once

#include <cstddef>

namespace platform {

/// Bounds what one stored value may unfold to. A reference is charged the size and the depth of what it
/// refers to, so a few bytes cannot stand for a graph that is too large or too deep to walk.
class AmfBudget {
public:
    static constexpr int MAX_DEPTH = 200;
    /// Roughly bytes of memory.
    static constexpr std::size_t MAX_SIZE = std::size_t{64} << 20;

    struct Cost {
        std::size_t size = 0;
        int depth = 0;
    };

    /// Lasts as long as one value is being read, and measures it.
    class Scope {
    public:
        explicit Scope(AmfBudget& budget);
        Scope(const Scope&) = delete;
        ~Scope();

        Cost cost() const { return {mBudget.mSpent - mSpentBefore, mBudget.mDeepest - mBudget.mDepth}; }

    private:
        AmfBudget& mBudget;
        std::size_t mSpentBefore;
        int mDeepestBefore;
    };

    /// A `FormatError` when the budget is used up.
    void charge(Cost cost);

private:
    std::size_t mSpent = 0;
    int mDepth = 0;
    int mDeepest = 0;
};

} // namespace platform
