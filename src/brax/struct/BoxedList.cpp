/*
 * Gives a boxed list its XML reading, through the shared `readItems`, and its binary body.
 */
#include "brax/struct/BoxedList.hpp"

#include "brax/content/AMF.hpp"
#include "platform/data/ClassBuilder.hpp"

namespace brax {

void BoxedList::describe(ClassBuilder<BoxedList>& type) {
    type.name("com.ostrel.brax.struct::List").extends<ManagedObject>();
}

void BoxedList::deserialize(const Xml& element, const PropertySerialMetadata* description) {
    itemType = readItems(element, description);
}

void BoxedList::writeExternal(ByteArray& output) const {
    output.writeObject(Value::array(items));
    AMF::writeClass(output, itemType);
}

void BoxedList::readExternal(ByteArray& input) {
    // The order must match `writeExternal`: the array first, then the class, since nothing in the
    // body names its parts.
    items = input.readObject().to<std::vector<Value>>();
    itemType = AMF::readClass(input);
}

} // namespace brax
