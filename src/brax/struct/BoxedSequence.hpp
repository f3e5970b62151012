#pragma once

#include "brax/content/ISerializable.hpp"
#include "brax/object/ManagedObject.hpp"
#include "platform/data/Value.hpp"

namespace brax {

/// A list of any item type inside a `Value`. The serialised forms are written here once, for all of them.
class BoxedSequence : public ManagedObject, public ISerializable {
public:
    std::string toString() const override { return Value::array(items).toString(); }
    Ref<Object> clone() const override;
    Ref<Object> cloneDeep() const override;

    Xml serialize(Xml element, const PropertySerialMetadata* description) const override;

    std::vector<Value> items;
    ClassRef itemType;
    bool fixed = false;

protected:
    /// Adds the items that the element holds, and returns the class that they were read as.
    ClassRef readItems(const Xml& element, const PropertySerialMetadata* description);
};

} // namespace brax
