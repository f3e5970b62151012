/*
 * Keeps the running size and depth for a reader or writer, and throws once a charge would pass a
 * limit.
 */
#include "platform/amf/AmfBudget.hpp"

#include <algorithm>

#include "platform/data/Errors.hpp"

namespace platform {

namespace {
constexpr std::size_t SIZE_OF_A_VALUE = 256;
}

AmfBudget::Scope::Scope(AmfBudget& budget)
    : mBudget(budget), mSpentBefore(budget.mSpent), mDeepestBefore(budget.mDeepest) {
    budget.charge({SIZE_OF_A_VALUE, 1});
    // Restarts the deepest level here, so that `cost` measures this value alone; the destructor
    // merges the outer level back.
    budget.mDeepest = ++budget.mDepth;
}

AmfBudget::Scope::~Scope() {
    --mBudget.mDepth;
    mBudget.mDeepest = std::max(mBudget.mDeepest, mDeepestBefore);
}

void AmfBudget::charge(Cost cost) {
    if (mDepth + cost.depth > MAX_DEPTH) throw FormatError("The AMF data is nested too deeply.");
    // Subtracting avoids an overflow in the sum.
    if (cost.size > MAX_SIZE - mSpent) throw FormatError("The AMF data is too large.");
    mSpent += cost.size;
    mDeepest = std::max(mDeepest, mDepth + cost.depth);
}

} // namespace platform
