#pragma once

#include "brax/struct/Items.hpp"
#include "brax/struct/ListBase.hpp"
#include "brax/struct/LiveIterator.hpp"
#include "brax/struct/MapCollision.hpp"
#include "brax/struct/MapFactory.hpp"

namespace brax {

/// The one implementation of `List` and `VectorList`: an ordered list of items of any type.
///
/// "No item" is an empty `T`: null, 0, false or the empty text. Searches take whatever compares with an
/// item, so a list of `Ref`s finds a plain pointer. Functions given to `select`, `single` and `map` take
/// the item, and may also take its position and the storage.
template <class T, ListKind KIND>
class BasicList : public ListBase {
    static constexpr bool STRICT = KIND == ListKind::VECTOR;

public:
    using value_type = T;
    using Storage = std::vector<T>;
    using const_iterator = LiveIterator<const Storage>;

    BasicList() = default;
    BasicList(std::initializer_list<T> items) : mStorage(items) {}
    explicit BasicList(ClassRef itemType, Storage items = {})
        : ListBase(itemType), mStorage(std::move(items)) {}
    /// A fixed list refuses every change of its length.
    BasicList(ClassRef itemType, std::size_t length, bool fixed) requires STRICT : ListBase(itemType, fixed),
                                                                                   mStorage(length) {}

    static BasicList fromArray(Storage items) { return BasicList(ClassRef(), std::move(items)); }

    std::size_t count() const { return mStorage.size(); }
    bool isEmpty() const { return mStorage.empty(); }

    /// The live storage.
    Storage& iterator() { return mStorage; }
    const Storage& iterator() const { return mStorage; }

    // A walk sees the changes made during it; walk a `clone()` not to.
    LiveIterator<Storage> begin() { return {mStorage, 0}; }
    LiveIterator<Storage> end() { return {mStorage, const_iterator::END}; }
    const_iterator begin() const { return {mStorage, 0}; }
    const_iterator end() const { return {mStorage, const_iterator::END}; }

    T getAt(std::size_t index) const {
        checkIndex(index);
        return index < count() ? mStorage[index] : T();
    }

    T first() const { return endItem(0); }
    T last() const { return endItem(count() - 1); }
    T getRandom() const { return getAt(randomIndex(count())); }

    /// -1 when the item is not in the list.
    template <class Item = T>
    int indexOf(const Item& item) const {
        for (std::size_t i = 0; i < count(); ++i)
            if (items::same<T>(mStorage[i], item)) return static_cast<int>(i);
        return -1;
    }

    template <class Item = T>
    bool contains(const Item& item) const {
        return indexOf(item) >= 0;
    }

    template <class Items = Storage>
    bool containsSubset(const Items& subset) const {
        for (const auto& item : subset)
            if (!contains(item)) return false;
        return true;
    }

    BasicList& add(T item) {
        requireResizable();
        mStorage.push_back(std::move(item));
        return *this;
    }

    BasicList& addFront(T item) {
        insertAt(0, std::move(item));
        return *this;
    }

    /// An index beyond the end appends.
    void insertAt(std::size_t index, T item) {
        requireResizable();
        mStorage.insert(positionOf(std::min(index, count())), std::move(item));
    }

    /// At the end when the reference is not in the list.
    template <class Item = T>
    void insertBefore(const Item& reference, T item) {
        insertAt(static_cast<std::size_t>(indexOf(reference)), std::move(item));
    }

    /// At the front when the reference is not in the list.
    template <class Item = T>
    void insertAfter(const Item& reference, T item) {
        insertAt(static_cast<std::size_t>(indexOf(reference) + 1), std::move(item));
    }

    /// Appends the items of any sequence. A fixed list is no longer fixed afterwards.
    template <class Items = Storage>
    BasicList& append(const Items& more) {
        const Storage copies(more.begin(), more.end());
        mStorage.insert(mStorage.end(), copies.begin(), copies.end());
        mFixed = false;
        return *this;
    }

    T pop() { return take(count() - 1); }
    T popFront() { return take(0); }

    T removeAt(std::size_t index) {
        checkIndex(index);
        return take(index);
    }

    template <class Item = T>
    bool remove(const Item& item) {
        const int index = indexOf(item);
        take(static_cast<std::size_t>(index));
        return index >= 0;
    }

    /// Returns the item that stood there. A `List` grows to reach the index.
    T replaceAt(std::size_t index, T item) {
        checkIndex(index);
        if (index >= count()) growToReach(index);
        T old = std::move(mStorage[index]);
        mStorage[index] = std::move(item);
        return old;
    }

    template <class Item = T>
    bool replace(const Item& old, T item) {
        const int index = indexOf(old);
        if (index >= 0) replaceAt(static_cast<std::size_t>(index), std::move(item));
        return index >= 0;
    }

    BasicList& clear() {
        resize(0);
        return *this;
    }

    void resize(std::size_t newCount) {
        requireResizable();
        // One at a time, because the destructor of an item may look at the list.
        while (count() > newCount) pop();
        if (count() < newCount) growToReach(newCount - 1);
    }

    template <class Test>
    BasicList select(Test test) const {
        BasicList result(derivedItemType(mItemType));
        for (std::size_t i = 0; i < count(); ++i)
            if (T item = mStorage[i]; items::visit(test, item, i, mStorage)) result.add(std::move(item));
        return result;
    }

    /// The first item that passes the test, or no item.
    template <class Test>
    T single(Test test) const {
        for (std::size_t i = 0; i < count(); ++i)
            if (T item = mStorage[i]; items::visit(test, item, i, mStorage)) return item;
        return T();
    }

    template <class Function>
    auto map(Function function) const {
        return map(ClassRef(), std::move(function));
    }

    template <class Function>
    auto map(ClassRef itemType, Function function) const {
        using Result = std::decay_t<decltype(items::visit(function, std::declval<T>(), 0, mStorage))>;
        BasicList<Result, KIND> result(derivedItemType(itemType));
        for (std::size_t i = 0; i < count(); ++i) result.add(items::visit(function, getAt(i), i, mStorage));
        return result;
    }

    /// From `start` up to but not including `end`.
    BasicList slice(std::size_t start = 0, std::size_t end = const_iterator::END) const {
        return select([=](const T&, std::size_t i) { return i >= start && i < end; });
    }

    BasicList getRandomSubset(std::size_t wanted, bool withRepeats = false) const {
        BasicList result(mItemType);
        BasicList pool = clone();
        while (result.count() < wanted && !pool.isEmpty()) {
            const std::size_t pick = randomIndex(pool.count());
            result.add(withRepeats ? pool.getAt(pick) : pool.take(pick));
        }
        return result;
    }

    // The results of the set operations hold each item once and have no item type.
    template <IList Other = BasicList>
    BasicList difference(const Other& other) const {
        return select([&](const T& item) { return !other.contains(item); }).distinct();
    }

    template <IList Other = BasicList>
    BasicList intersect(const Other& other) const {
        return select([&](const T& item) { return other.contains(item); }).distinct();
    }

    template <IList Other = BasicList>
    BasicList union_(const Other& other) const {
        return clone().append(other).distinct();
    }

    /// A new map of the items, keyed by a property: its declared name, a member pointer or a function.
    template <IMap Map, class Key>
    Map buildMap(Key key, const MapCollision& policy = MapCollision::FAIL) const {
        Map built = MapFactory::newMap<Map>();
        for (const T& item : mStorage) {
            if constexpr (std::is_convertible_v<Key, std::string_view>)
                built.add(Map::keyFrom(Value::from(item).get(key)), item, policy);
            else
                built.add(std::invoke(key, item), item, policy);
        }
        return built;
    }

    /// By the items' texts, so 10, 9 and 1 sort as 1, 10, 9. All sorts are stable.
    BasicList& sort() {
        const auto texts = map(&items::textOf<T>);
        mFixed = false;
        return reorder(sortedOrder(count(), [&](auto a, auto b) { return texts.getAt(a) < texts.getAt(b); }));
    }

    /// `compare(a, b)` is negative when `a` goes first.
    template <class Compare>
    BasicList& sort(Compare compare) {
        static_assert(!std::is_same_v<std::invoke_result_t<Compare, T, T>, bool>, "Return a number.");
        return reorder(sortedOrder(count(), [&](auto a, auto b) { return compare(getAt(a), getAt(b)) < 0; }));
    }

    /// By declared properties of the items, ties by the next field.
    BasicList& sortOn(const std::vector<SortField>& fields) {
        mFixed = false;
        return reorder(orderByFields(values(), fields));
    }

    BasicList& reverse() {
        std::reverse(mStorage.begin(), mStorage.end());
        return *this;
    }

    BasicList& rotateLeft(std::size_t steps) {
        requireResizable();
        if (!isEmpty()) std::rotate(mStorage.begin(), positionOf(steps % count()), mStorage.end());
        return *this;
    }

    BasicList& rotateRight(std::size_t steps) {
        return rotateLeft(isEmpty() ? 0 : count() - steps % count());
    }

    /// Both items must be in the list.
    template <class Item = T>
    BasicList& swap(const Item& a, const Item& b) {
        return swapAt(static_cast<std::size_t>(indexOf(a)), static_cast<std::size_t>(indexOf(b)));
    }

    BasicList& swapAt(std::size_t i, std::size_t j) {
        requireIndex(std::max(i, j), count());
        std::iter_swap(positionOf(i), positionOf(j));
        return *this;
    }

    /// Not uniform: it draws with `MathUtils::randInt`, which favours the inner positions.
    BasicList& shuffle() {
        for (std::size_t i = count(); i >= 2; --i) swapAt(i - 1, shuffleIndex(i - 1));
        return *this;
    }

    BasicList clone() const { return BasicList(mItemType, mStorage); }
    BasicList cloneDeep() const { return BasicList(mItemType, map(&items::deepCopy<T>).iterator()); }

    void dispose() {
        Container::dispose();
        mFixed = false;
        mItemType = nullptr;
        clear();
    }

    /// The items' texts joined by ",".
    std::string toString() const { return Value::array(values()).toString(); }

    Value toValue() const { return box(KIND, values()); }
    static ClassRef valueClass() { return classOfKind(KIND); }

    static BasicList fromValue(const Value& value) {
        BasicList list;
        for (const Value& item : list.unbox(KIND, value)) list.mStorage.push_back(item.to<T>());
        return list;
    }

private:
    static ClassRef derivedItemType(ClassRef type) { return STRICT ? ClassRef() : type; }

    auto positionOf(std::size_t index) { return mStorage.begin() + static_cast<std::ptrdiff_t>(index); }

    void checkIndex(std::size_t index) const {
        if (STRICT) requireIndex(index, count());
    }

    void growToReach(std::size_t index) {
        requireIndex(index, mStorage.max_size());
        mStorage.resize(index + 1);
    }

    T endItem(std::size_t index) const {
        if (STRICT) requireItems(count());
        return getAt(index);
    }

    T take(std::size_t index) {
        requireResizable();
        if (index >= count()) return T();
        T item = std::move(mStorage[index]);
        mStorage.erase(positionOf(index));
        return item;
    }

    BasicList distinct() const {
        BasicList result;
        for (const T& item : mStorage)
            if (!result.contains(item)) result.add(item);
        return result;
    }

    BasicList& reorder(const Order& order) {
        Storage sorted;
        for (const std::size_t index : order) sorted.push_back(getAt(index));
        mStorage.swap(sorted);
        return *this;
    }

    std::vector<Value> values() const {
        std::vector<Value> result;
        for (const T& item : mStorage) result.push_back(Value::from(item));
        return result;
    }

    Storage mStorage;
};

} // namespace brax
