/*
 * Copies a boxed list and writes and reads its items as child elements, where both sides must
 * settle on the same item class, from the description or from the `itemType` attribute.
 */
#include "brax/struct/BoxedSequence.hpp"

#include "brax/content/ObjectXml.hpp"
#include "brax/struct/Items.hpp"

namespace brax {

Ref<Object> BoxedSequence::clone() const {
    const auto copy = as<BoxedSequence>(ManagedObject::clone());
    copy->items = items;
    copy->itemType = itemType;
    return copy;
}

Ref<Object> BoxedSequence::cloneDeep() const {
    const auto copy = as<BoxedSequence>(clone());
    for (Value& item : copy->items) item = brax::items::deepCopyOf(item);
    return copy;
}

Xml BoxedSequence::serialize(Xml element, const PropertySerialMetadata* description) const {
    // A reader will take the description's item type, if it has one, so the items are declared as that.
    const ClassRef described = ObjectXml::classNamed(ObjectXml::argOf(description, "itemType"));
    if (itemType && !described) element.setAttribute("itemType", itemType.name());
    const platform::Namespace ns = description && description->ns ? *description->ns : platform::Namespace();
    for (const Value& item : items) {
        const Xml child = Xml::element(ObjectXml::itemTagOf(description), ns);
        element.appendChild(ObjectXml::serializeInto(item, child, described ? described : itemType));
    }
    return element;
}

ClassRef BoxedSequence::readItems(const Xml& element, const PropertySerialMetadata* description) {
    const ClassRef type =
        ObjectXml::classNamed(ObjectXml::settingOf(element, "itemType", description, "itemType"));
    // Null items are skipped, not kept as gaps: children that read as a, null, c give two items,
    // with c at 1. They are added behind whatever `items` already holds.
    for (const Xml& child : element.children())
        if (Value item = ObjectXml::deserialize(child, type, description); !item.isNull())
            items.push_back(std::move(item));
    // `BoxedList` keeps this class as its item type, while `BoxedVectorList` ignores it.
    return type;
}

} // namespace brax
