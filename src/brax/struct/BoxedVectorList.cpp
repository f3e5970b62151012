/*
 * Gives a boxed vector list its XML reading and a binary body that is one `Vector`, which carries
 * the fixed flag along with the items.
 */
#include "brax/struct/BoxedVectorList.hpp"

#include "platform/data/ByteArray.hpp"
#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Errors.hpp"
#include "platform/data/Vector.hpp"

namespace brax {

using platform::Vector;

void BoxedVectorList::describe(ClassBuilder<BoxedVectorList>& type) {
    type.name("com.ostrel.brax.struct::VectorList").extends<ManagedObject>();
}

void BoxedVectorList::deserialize(const Xml& element, const PropertySerialMetadata* description) {
    readItems(element, description);
}

void BoxedVectorList::writeExternal(ByteArray& output) const {
    const auto vector = make<Vector>(items);
    vector->fixed = fixed;
    output.writeObject(vector);
}

void BoxedVectorList::readExternal(ByteArray& input) {
    const auto vector = input.readObject().as<Vector>();
    // Checked before anything is assigned, so a body of the wrong kind leaves `items` and `fixed`
    // as they were.
    if (!vector) throw platform::FormatError("The body of a VectorList is no vector.");
    items = vector->items;
    fixed = vector->fixed;
}

} // namespace brax
