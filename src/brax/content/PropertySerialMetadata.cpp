/*
 * Describes one property for object XML, and stores that description as AMF. `SerialMetadata`
 * makes it from the property's annotations, and `ObjectXml` then asks it for the entry name, the
 * place and the class. The stored form has no field names, so `writeExternal` and `readExternal`
 * must keep the same order.
 */
#include "brax/content/PropertySerialMetadata.hpp"

#include "brax/content/AMF.hpp"
#include "brax/util/AdvancedError.hpp"
#include "platform/data/ClassBuilder.hpp"

namespace brax {

using platform::PlainObject;

void PropertySerialMetadata::describe(ClassBuilder<PropertySerialMetadata>& type) {
    type.name("com.ostrel.brax.content::PropertySerialMetadata");
}

PropertySerialMetadata::PropertySerialMetadata(ClassRef type, std::string name, bool isEnum, bool optional,
                                               std::optional<platform::Namespace> ns, Ref<PlainObject> args)
    : type(type),
      name(std::move(name)),
      enum_(isEnum),
      optional(optional),
      ns(std::move(ns)),
      args(args ? std::move(args) : make<PlainObject>()) {}

std::string PropertySerialMetadata::arg(std::string_view key) const {
    return args->has(key) ? args->get(key).toString() : "";
}

std::string PropertySerialMetadata::entryName() const {
    return args->has("alias") ? arg("alias") : name;
}

ClassRef PropertySerialMetadata::typeIn(ClassRef owner) const {
    // Gives no class when `type` is missing and the owner has no property of this name.
    const platform::PropertyInfo* declared = type ? nullptr : owner.findProperty(name);
    return declared ? declared->type() : type;
}

void PropertySerialMetadata::writeExternal(ByteArray& output) const {
    AMF::write(output, args);
    AMF::writeClass(output, type);
    output.writeUTF(name);
    AMF::writeFlag(output, enum_);
    AMF::writeFlag(output, optional);
    AMF::writeNamespace(output, ns);
}

void PropertySerialMetadata::readExternal(ByteArray& input) {
    if (const auto stored = AMF::read(input).to<Ref<PlainObject>>()) args = stored;
    // The fields below follow directly in the input, so the position must already be past the
    // class when this error is caught.
    try {
        type = AMF::readClass(input);
    } catch (const AdvancedError&) {
        // A saved cache may describe classes whose aliases are registered only later.
        type = nullptr;
    }
    name = input.readUTF();
    enum_ = AMF::readFlag(input);
    optional = AMF::readFlag(input);
    ns = AMF::readNamespace(input);
}

} // namespace brax
