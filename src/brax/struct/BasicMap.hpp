/*
 * Keeps the entries in a vector in the order of insertion and, when the keys are `std::string`, a
 * key index beside it that answers with positions in that vector. `find` turns a key into a
 * position, and `add`, `setValue`, `remove` and `getValue` start from it. `add` decides what
 * happens to a key that is taken and leaves plain writing to `setValue`, while `merge` sends the
 * other map's entries through `add`. Whatever inserts or erases an entry must change the vector
 * and the index together.
 */
#pragma once

#include "brax/struct/MapBase.hpp"
#include "brax/struct/VectorList.hpp"
#include "platform/data/KeyIndex.hpp"

namespace brax {

/// What `StringMap` and `ObjectMap` share: entries in the order of insertion, walked with
/// `for (const auto& [key, value] : map)`. "No value" is an empty `V`.
template <class K, class V>
class BasicMap : public MapBase {
    static constexpr bool TEXT_KEYS = std::is_same_v<K, std::string>;

public:
    using Entry = std::pair<K, V>;
    using Storage = std::vector<Entry>;
    using const_iterator = LiveIterator<const Storage>;

    std::size_t count() const { return mStorage.size(); }
    bool isEmpty() const { return mStorage.empty(); }
    ClassRef valueType() const { return mValueType; }

    const Storage& iterator() const { return mStorage; }
    const_iterator begin() const { return {mStorage, 0}; }
    const_iterator end() const { return {mStorage, const_iterator::END}; }

    VectorList<K> keys() const { return column(mKeyType, &Entry::first); }
    VectorList<V> values() const { return column(mValueType, &Entry::second); }

    /// Fails on a locked map.
    void clear() {
        requireUnlocked();
        mIndex = {};
        // The values die with the temporary, when `mStorage` is already empty, so a destructor
        // that looks at the map finds no half-cleared entries.
        Storage().swap(mStorage);
    }

    /// A key that holds null counts as free.
    void add(const K& key, V value, const MapCollision& policy = MapCollision::FAIL) {
        // A policy other than `OVERWRITE`, `FAIL` or `ADD` leaves a taken key as it is and drops
        // the new value.
        const auto index = find(key);
        // With a=1, b=null, c=3, adding b=2 under `FAIL` succeeds, and b keeps its place between a
        // and c.
        if (!index || items::isNull(mStorage[*index].second) || policy == MapCollision::OVERWRITE) {
            setValue(key, std::move(value));
        } else if (policy == MapCollision::FAIL) {
            if constexpr (TEXT_KEYS) failCollision(&key);
            failCollision(nullptr);
        } else if (policy == MapCollision::ADD) {
            if constexpr (std::is_same_v<V, Value>)
                collect(mStorage[*index].second, std::move(value));
            else
                failToCollect();
        }
    }

    void setValue(const K& key, V value) {
        if (const auto index = find(key)) {
            // The old value leaves in the parameter and is destroyed after the entry holds the new
            // one, so its destructor may look at the map.
            std::swap(mStorage[*index].second, value);
            return;
        }
        // The index is given no position, so keys must be appended in the same order as the
        // entries.
        if constexpr (TEXT_KEYS) mIndex.append(key);
        mStorage.emplace_back(key, std::move(value));
    }

    /// Returns the value that the key held.
    V remove(const K& key) {
        const auto index = find(key);
        if (!index) return V();
        if constexpr (TEXT_KEYS) mIndex.erase(key);
        V value = std::move(mStorage[*index].second);
        // Later entries move down one place: removing a from a, b, c leaves b at 0 and c at 1.
        mStorage.erase(mStorage.begin() + static_cast<std::ptrdiff_t>(*index));
        return value;
    }

    V getValue(const K& key) const {
        const auto index = find(key);
        return index ? mStorage[*index].second : V();
    }

    /// The first key whose value is loosely equal.
    std::optional<K> keyOf(const V& value) const {
        for (const auto& [key, stored] : mStorage)
            if (items::looselySame(stored, value)) return key;
        return std::nullopt;
    }

    bool containsValue(const V& value) const { return keyOf(value).has_value(); }

    /// Calls `function(value, key)` for each entry.
    template <class Function>
    void forEach(Function function) const {
        // Walks a copy, so the function may add or remove entries and still gets those present at
        // the start.
        for (const auto& [key, value] : Storage(mStorage)) function(value, key);
    }

    template <class Other>
    void merge(const Other& other, const MapCollision& policy = MapCollision::FAIL) {
        other.forEach([&](const auto& value, const auto& key) {
            if constexpr (std::is_convertible_v<decltype(key), K>)
                add(key, value, policy);
            else
                add(keyFrom(Value::from(key)), value, policy);
        });
    }

    /// The key that a dynamic value stands for.
    static K keyFrom(const Value& value) {
        if constexpr (TEXT_KEYS)
            return value.toString();
        else
            return value.to<K>();
    }

protected:
    BasicMap(ClassRef keyType, ClassRef valueType) : mKeyType(keyType), mValueType(valueType) {}

    std::optional<std::size_t> find(const K& key) const {
        if constexpr (TEXT_KEYS) return mIndex.find(key);
        for (std::size_t i = 0; i < count(); ++i)
            if (items::same(mStorage[i].first, key)) return i;
        return std::nullopt;
    }

    void copyValuesDeeply() {
        // Keys and positions stay as they are, so the index needs no change.
        for (Entry& entry : mStorage) entry.second = items::deepCopy(entry.second);
    }

    ClassRef mKeyType;
    ClassRef mValueType;

private:
    template <class Item>
    VectorList<Item> column(ClassRef itemType, Item Entry::*part) const {
        VectorList<Item> list(itemType);
        for (const Entry& entry : mStorage) list.add(entry.*part);
        return list;
    }

    Storage mStorage;
    platform::KeyIndex mIndex;
};

} // namespace brax
