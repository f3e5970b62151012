#pragma once

#include "brax/struct/BoxedSequence.hpp"

namespace brax {

/// A `VectorList` inside a `Value`. Its binary body is a vector, and neither form gives it an item type.
class BoxedVectorList final : public BoxedSequence {
public:
    static void describe(ClassBuilder<BoxedVectorList>& type);

    void deserialize(const Xml& element, const PropertySerialMetadata* description) override;
    void writeExternal(ByteArray& output) const override;
    void readExternal(ByteArray& input) override;
};

} // namespace brax
