#pragma once

#include "brax/struct/BoxedSequence.hpp"

namespace brax {

/// A `List` inside a `Value`. Its binary body is an array and the item type.
class BoxedList final : public BoxedSequence {
public:
    static void describe(ClassBuilder<BoxedList>& type);

    void deserialize(const Xml& element, const PropertySerialMetadata* description) override;
    void writeExternal(ByteArray& output) const override;
    void readExternal(ByteArray& input) override;
};

} // namespace brax
