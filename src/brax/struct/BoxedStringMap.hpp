#pragma once

#include "brax/content/ISerializable.hpp"
#include "brax/object/ManagedObject.hpp"
#include "brax/struct/StringMap.hpp"

namespace brax {

/// A `StringMap` of any value type inside a `Value`. The serialised forms are written here once, for all.
class BoxedStringMap final : public ManagedObject, public ISerializable {
public:
    static void describe(ClassBuilder<BoxedStringMap>& type);

    explicit BoxedStringMap(StringMap<> map = {}) : map(std::move(map)) {}

    std::string toString() const override;
    Ref<Object> clone() const override { return make<BoxedStringMap>(map.clone()); }
    Ref<Object> cloneDeep() const override { return make<BoxedStringMap>(map.cloneDeep()); }

    Xml serialize(Xml element, const PropertySerialMetadata* description) const override;
    void deserialize(const Xml& element, const PropertySerialMetadata* description) override;
    void writeExternal(ByteArray& output) const override;
    void readExternal(ByteArray& input) override;

    StringMap<> map;
};

} // namespace brax
