/*
 * Writes and reads a boxed string map as XML and as a binary body. The map's `StringMapForm`
 * decides how an entry looks in XML: the key is a property of the value, an attribute on the
 * value's element, or a child of its own beside the value. `writeEntry` and `readEntry` must
 * choose between these by the same test, with `keyProperty` going before `keyAttrib`. The settings
 * of the form travel with the entries, so that a reader can make the same choice.
 */
#include "brax/struct/BoxedStringMap.hpp"

#include "brax/content/AMF.hpp"
#include "brax/content/ObjectXml.hpp"
#include "brax/object/ObjectUtils.hpp"
#include "platform/data/Errors.hpp"

namespace brax {

namespace {

std::optional<std::string> ifSet(const std::string& name) {
    return name.empty() ? std::nullopt : std::optional(name);
}

Xml writeEntry(const std::string& key, const Value& value, const StringMapForm& form,
               ObjectXml::Description description) {
    // With neither setting, key "a" becomes an `item` element with a `key` child holding the text
    // a and a `value` child.
    const bool isItemForm = form.keyProperty.empty() && form.keyAttrib.empty();
    Xml valueElement = Xml::element(isItemForm ? "value" : form.valueTagName);
    // With `keyProperty` set, the key is not written apart, because the reader gets it back from
    // that property of the value.
    if (!isItemForm && form.keyProperty.empty()) valueElement.setAttribute(form.keyAttrib, key);
    valueElement = ObjectXml::serializeInto(value, valueElement, form.valueType, description);
    if (!isItemForm) return valueElement;

    Xml item = Xml::element("item");
    item.appendChild(Xml::element("key")).appendText(key);
    item.appendChild(valueElement);
    return item;
}

/// The key and the value; either is null when the entry lacks it.
std::pair<Value, Value> readEntry(const Xml& entry, StringMapForm& form) {
    if (form.keyProperty.empty() && form.keyAttrib.empty()) {
        const Xml key = entry.child("key");
        const Xml value = entry.child("value");
        // The pair of nulls makes `deserialize` pass over this entry and go on with the next.
        if (!key || !value) return {};
        return {key.text(), ObjectXml::deserialize(value, form.valueType)};
    }
    // Remembers the tag in the form, so that the map is written again with the tag it was read
    // with. When the tags differ, the last one stays.
    if (entry.isElement()) form.valueTagName = entry.name();
    const Value value = ObjectXml::deserialize(entry, form.valueType);
    return {form.keyProperty.empty() ? entry.attribute(form.keyAttrib).text() : value.get(form.keyProperty),
            value};
}

} // namespace

void BoxedStringMap::describe(ClassBuilder<BoxedStringMap>& type) {
    type.name("com.ostrel.brax.struct::StringMap").extends<ManagedObject>();
}

std::string BoxedStringMap::toString() const {
    return ObjectUtils::objectToString(map.toObject());
}

Xml BoxedStringMap::serialize(Xml element, const PropertySerialMetadata* description) const {
    const StringMapForm& form = map.form();
    if (!form.keyProperty.empty())
        element.setAttribute("keyProp", form.keyProperty);
    else if (!form.keyAttrib.empty())
        element.setAttribute("keyAttrib", form.keyAttrib);
    if (form.valueType) element.setAttribute("valueType", form.valueType.name());

    for (const auto& [key, value] : map) element.appendChild(writeEntry(key, value, form, description));
    return element;
}

void BoxedStringMap::deserialize(const Xml& element, const PropertySerialMetadata* description) {
    StringMapForm form{.keyProperty = ObjectXml::settingOf(element, "keyProp", description, "keyProperty"),
                       .valueType = ObjectXml::classNamed(
                           ObjectXml::settingOf(element, "valueType", description, "valueType")),
                       .keyAttrib = ObjectXml::settingOf(element, "keyAttrib", description, "keyAttrib")};
    for (const Xml& entry : element.children()) {
        const auto [key, value] = readEntry(entry, form);
        if (!key.isNull() && !value.isNull()) map.add(key.toString(), value);
    }
    // Set only after the loop, because `readEntry` may still change the form's `valueTagName`.
    map.setForm(std::move(form));
}

void BoxedStringMap::writeExternal(ByteArray& output) const {
    output.writeUnsignedInt(static_cast<std::uint32_t>(map.count()));
    AMF::writeClass(output, map.form().valueType);
    // The attribute goes before the property, and an unset name is written as absent, which
    // `readExternal` turns back into the empty text.
    AMF::writeText(output, ifSet(map.form().keyAttrib));
    AMF::writeText(output, ifSet(map.form().keyProperty));
    output.writeObject(map.toObject());
}

void BoxedStringMap::readExternal(ByteArray& input) {
    // Even unused, the count must be read to bring the input to the class that follows it.
    input.readUnsignedInt(); // The count; the entries themselves are the better witness.
    StringMapForm form;
    form.valueType = AMF::readClass(input);
    form.keyAttrib = AMF::readText(input).value_or("");
    form.keyProperty = AMF::readText(input).value_or("");
    map = StringMap<>::fromObject(AMF::readPlainObject(input), std::move(form));
}

} // namespace brax
