/*
 * Encodes fields as optional values: a flag comes first, and the payload follows only if the flag
 * is true. Texts, class names and namespaces are built from that pattern, so each reader has to be
 * called at the same point of the sequence as its writer. Object properties are instead gathered
 * by name into one anonymous object, with enums and bound types converted in both directions. The
 * serial metadata of the object's class decides which properties take part.
 */
#include "brax/content/AMF.hpp"

#include <fmt/format.h>

#include "brax/content/SerialMetadataCache.hpp"
#include "brax/diagnostics/Logger.hpp"
#include "brax/object/ObjectUtils.hpp"
#include "brax/struct/Enum.hpp"
#include "brax/struct/ObjectMap.hpp"
#include "platform/data/Errors.hpp"

namespace brax {

namespace {

struct Binding {
    AMF::Conversion reader;
    AMF::Conversion writer;
};

Value classFromName(const Value& name) {
    return name.isNull() ? Value(nullptr) : ObjectUtils::resolveAlias(name.toString());
}

Value nameOfClass(const Value& type) {
    return type.isNull() ? Value(nullptr) : type.to<ClassRef>().name();
}

// Built on the first call with the class conversion already in it, so class-typed properties are
// stored by name without a call of `bindType`.
ObjectMap<ClassRef, Ref<Binding>>& boundTypes() {
    static auto sBoundTypes = [] {
        ObjectMap<ClassRef, Ref<Binding>> map;
        map.add(classOf<ClassRef>(), make<Binding>(classFromName, nameOfClass));
        return map;
    }();
    return sBoundTypes;
}

Value toStored(const Value& value, const PropertySerialMetadata& property) {
    // Enums are settled before the bindings are looked at, so a conversion bound to an enum type
    // is not used for such a property.
    if (property.enum_) return value.isNull() ? Value(nullptr) : value.to<const Enum*>()->name();
    const auto binding = boundTypes().getValue(property.type);
    return binding ? binding->writer(value) : value;
}

Value fromStored(const Value& stored, const PropertySerialMetadata& property, ClassRef owner) {
    const ClassRef type = property.typeIn(owner);
    if (property.enum_) return stored.isNull() ? nullptr : Enum::lookup(type, stored.toString());
    const auto binding = boundTypes().getValue(type);
    return binding ? binding->reader(stored) : stored;
}

void logProperty(std::string_view verb, const Object& object, const std::string& name) {
    if (AMF::sDiagnosticMode) Logger::debug(fmt::format("{} {}.{}", verb, object.toString(), name));
}

} // namespace

void AMF::bindType(ClassRef type, Conversion reader, Conversion writer) {
    boundTypes().add(type, make<Binding>(std::move(reader), std::move(writer)));
}

void AMF::write(ByteArray& output, const Value& value) {
    if (writeFlag(output, !value.isNull())) output.writeObject(value);
}

Value AMF::read(ByteArray& input) {
    return readFlag(input) ? input.readObject() : nullptr;
}

Value AMF::readPlainObject(ByteArray& input) {
    Value object = input.readObject();
    if (object.classRef() != classOf<Object>())
        throw platform::FormatError("An anonymous object is missing.");
    return object;
}

bool AMF::writeFlag(ByteArray& output, bool flag) {
    output.writeBoolean(flag);
    return flag;
}

bool AMF::readFlag(ByteArray& input) {
    return input.readBoolean();
}

void AMF::writeText(ByteArray& output, const std::optional<std::string>& text) {
    // An empty text and a missing one stay distinct: the first is a true flag and a text of length
    // 0, the second a false flag alone.
    if (writeFlag(output, text.has_value())) output.writeUTF(*text);
}

std::optional<std::string> AMF::readText(ByteArray& input) {
    return readFlag(input) ? std::optional(input.readUTF()) : std::nullopt;
}

void AMF::writeClass(ByteArray& output, ClassRef type) {
    writeText(output, type ? std::optional(type.name()) : std::nullopt);
}

ClassRef AMF::readClass(ByteArray& input) {
    const auto alias = readText(input);
    return alias ? ObjectUtils::resolveAlias(*alias) : ClassRef();
}

void AMF::writeNamespace(ByteArray& output, const std::optional<platform::Namespace>& ns) {
    if (!writeFlag(output, ns.has_value())) return;
    writeText(output, ns->prefix);
    writeText(output, ns->uri);
}

std::optional<platform::Namespace> AMF::readNamespace(ByteArray& input) {
    if (!readFlag(input)) return std::nullopt;
    // Braced initializers are evaluated from left to right, so the prefix is read before the uri,
    // as it was written. A namespace with a uri and no prefix is the flags true, false and true,
    // and then the uri.
    return platform::Namespace{.prefix = readText(input), .uri = readText(input)};
}

void AMF::writeProperties(const Object& object, ByteArray& output) {
    const Value source(&object);
    const auto metadata = SerialMetadataCache::retrieve(source.classRef());
    const Value members = Value::object();
    for (const auto& [name, property] : metadata->properties) {
        if (!source.has(name)) throw Error(object.toString() + " does not have property " + name);
        logProperty("Writing", object, name);
        members.set(name, toStored(source.get(name), *property));
    }
    // Nothing reaches the output until the loop has converted all properties, so a missing one
    // throws without leaving half an object in the stream.
    output.writeObject(members);
}

void AMF::readProperties(Object& object, ByteArray& input) {
    const Value target(&object);
    const auto metadata = SerialMetadataCache::retrieve(target.classRef());
    const Value members = readPlainObject(input);
    for (const auto& [name, property] : metadata->properties) {
        logProperty("Reading", object, name);
        const Value stored = members.get(name);
        // An optional property stored as null keeps the value that the object already has; for
        // others, the null is converted and set.
        if (property->optional && stored.isNull()) continue;

        // Conversion stays outside the `try`, so its errors keep their own message and only a
        // refused assignment is reworded.
        const Value value = fromStored(stored, *property, target.classRef());
        try {
            target.set(name, value);
        } catch (const Error&) {
            throw Error(fmt::format("Cannot set {}[{}] to {}", object.toString(), name, value.toString()));
        }
    }
}

} // namespace brax
