#pragma once

#include "brax/Base.hpp"
#include "brax/struct/Container.hpp"
#include "platform/data/Value.hpp"

namespace brax {

/// A `List` forgives an index beyond its end; a `VectorList` does not.
enum class ListKind { LIST, VECTOR };

/// One field of the items that `sortOn` compares.
struct SortField {
    static constexpr unsigned CASE_INSENSITIVE = 1;
    static constexpr unsigned DESCENDING = 2;
    static constexpr unsigned NUMERIC = 16;

    SortField(const char* name, unsigned options = 0) : name(name), options(options) {}

    std::string name;
    unsigned options;
};

/// All of a list that does not depend on the type of its items.
class ListBase : public Container {
public:
    /// The class that the serialised forms give as that of the items, or none. It is not enforced.
    ClassRef itemType() const { return mItemType; }
    void setItemType(ClassRef type) { mItemType = type; }
    bool isFixed() const { return mFixed; }

protected:
    using Order = std::vector<std::size_t>;
    using GoesBefore = std::function<bool(std::size_t, std::size_t)>;

    explicit ListBase(ClassRef itemType = {}, bool fixed = false) : mItemType(itemType), mFixed(fixed) {}

    void requireResizable() const;
    static void requireIndex(std::size_t index, std::size_t count);
    static void requireItems(std::size_t count);

    static std::size_t randomIndex(std::size_t count);
    static std::size_t shuffleIndex(std::size_t last);

    /// The positions from 0 to `count`, stably sorted.
    static Order sortedOrder(std::size_t count, const GoesBefore& goesBefore);
    static Order orderByFields(const std::vector<Value>& items, const std::vector<SortField>& fields);

    static ClassRef classOfKind(ListKind kind);
    Value box(ListKind kind, std::vector<Value> items) const;
    /// The items of a boxed list or an array; this list takes over its settings.
    const std::vector<Value>& unbox(ListKind kind, const Value& value);

    ClassRef mItemType;
    bool mFixed;
};

/// A `List` or a `VectorList`, of any item type.
template <class List>
concept IList = std::is_base_of_v<ListBase, List>;

} // namespace brax
