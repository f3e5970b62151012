#pragma once

#include "brax/struct/BasicMap.hpp"

namespace brax {

/// A map with keys of any type; objects are compared by identity. For weak keys, use `Weak` as the key type.
template <class K = Value, class V = Value>
class ObjectMap : public BasicMap<K, V> {
public:
    ObjectMap() : ObjectMap(nullptr, nullptr) {}
    ObjectMap(ClassRef keyType, ClassRef valueType) : BasicMap<K, V>(keyType, valueType) {}

    /// A key that holds null is not reported.
    bool containsKey(const K& key) const { return this->find(key) && !items::isNull(this->getValue(key)); }

    /// The copy has the entries and the lock, but no key or value type.
    ObjectMap clone() const {
        ObjectMap copy;
        copy.merge(*this);
        if (this->isLocked()) copy.lock();
        return copy;
    }

    ObjectMap cloneDeep() const {
        ObjectMap copy = clone();
        copy.copyValuesDeeply();
        return copy;
    }

    std::string toString() const {
        std::string entries;
        for (const auto& [key, value] : *this)
            entries += (entries.empty() ? "" : ",") + Value::from(key).toString() + ":" +
                       Value::from(value).toString();
        return "ObjectMap{" + entries + "}";
    }
};

} // namespace brax
