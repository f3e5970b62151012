/*
 * Holds the checks, the sorting and the boxing that lists share whatever their item type. Sorting
 * never moves items here: it yields an order of positions, which the caller applies to its own
 * storage. Boxing carries the item type and the fixed flag along with the items, and unboxing
 * restores them.
 */
#include "brax/struct/ListBase.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/math/MathUtils.hpp"
#include "brax/struct/BoxedList.hpp"
#include "brax/struct/BoxedVectorList.hpp"
#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Errors.hpp"
#include "platform/data/Strings.hpp"

namespace brax {

using platform::RangeError;

namespace {

std::weak_ordering compareField(const Value& a, const Value& b, unsigned options) {
    // NUMERIC wins over CASE_INSENSITIVE when both are set. The weak order also gives NaN a place,
    // which the sort needs for a consistent comparison.
    if (options & SortField::NUMERIC) return std::weak_order(a.toNumber(), b.toNumber());
    if (options & SortField::CASE_INSENSITIVE)
        return platform::toLowerCase(a.toString()) <=> platform::toLowerCase(b.toString());
    return a.toString() <=> b.toString();
}

} // namespace

void ListBase::requireResizable() const {
    if (mFixed) throw RangeError("Cannot change the length of a fixed list.");
}

void ListBase::requireIndex(std::size_t index, std::size_t count) {
    if (index >= count)
        throw RangeError(
            fmt::format("The index {} is out of range {}.", static_cast<std::ptrdiff_t>(index), count));
}

void ListBase::requireItems(std::size_t count) {
    Diagnostics::assertFatal(count > 0, "List is empty");
}

std::size_t ListBase::randomIndex(std::size_t count) {
    return static_cast<std::size_t>(MathUtils::random(0, static_cast<double>(count)));
}

std::size_t ListBase::shuffleIndex(std::size_t last) {
    return randomIndex(last + 1);
}

// Entry i of the result is the old position of the item that belongs at i: sorting c, a, b gives
// 1, 2, 0.
ListBase::Order ListBase::sortedOrder(std::size_t count, const GoesBefore& goesBefore) {
    Order order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, goesBefore);
    return order;
}

ListBase::Order ListBase::orderByFields(const std::vector<Value>& items,
                                        const std::vector<SortField>& fields) {
    return sortedOrder(items.size(), [&](std::size_t a, std::size_t b) {
        for (const auto& [name, options] : fields) {
            const auto order = compareField(items[a].get(name), items[b].get(name), options);
            // The first field that differs decides. Descending swaps the test instead of reversing
            // the result, so ties still keep their order.
            if (order != 0) return options & SortField::DESCENDING ? order > 0 : order < 0;
        }
        return false;
    });
}

ClassRef ListBase::classOfKind(ListKind kind) {
    return kind == ListKind::LIST ? platform::classOf<BoxedList>() : platform::classOf<BoxedVectorList>();
}

Value ListBase::box(ListKind kind, std::vector<Value> items) const {
    const auto boxed = classOfKind(kind).newInstance().as<BoxedSequence>();
    boxed->items = std::move(items);
    boxed->itemType = mItemType;
    boxed->fixed = mFixed;
    return boxed;
}

const std::vector<Value>& ListBase::unbox(ListKind kind, const Value& value) {
    // An array has no settings, so the item type and fixed flag of this list stay. Either way the
    // result refers into the value, which must outlive its use.
    if (value.isArray()) return value.items();
    const auto boxed = value.as<BoxedSequence>();
    if (!boxed) throw platform::TypeError("Unsupported list type");
    mItemType = boxed->itemType;
    // Only a VectorList can become fixed; a List ignores the flag.
    mFixed = kind == ListKind::VECTOR && boxed->fixed;
    return boxed->items;
}

} // namespace brax
