/*
 * Gathers from a class's annotations and declared properties how its objects are serialised, and
 * stores the result as AMF. `build` splits the annotation arguments: those with a field of their
 * own are taken out, and the rest stay in `args`. The class's namespace is worked out before its
 * properties are described, because each of them receives it.
 */
#include "brax/content/SerialMetadata.hpp"

#include "brax/content/AMF.hpp"
#include "brax/object/ObjectUtils.hpp"
#include "brax/struct/Enum.hpp"
#include "brax/util/AdvancedError.hpp"
#include "platform/data/Errors.hpp"

namespace brax {

using platform::Annotation;
using platform::PlainObject;

namespace {

/// The first occurrence of a key or word wins.
Ref<PlainObject> argsOf(const std::vector<Annotation>& annotations) {
    const auto args = make<PlainObject>();
    for (const auto& [key, value] : annotations)
        if (!args->has(key)) args->set(key, value ? Value(*value) : Value(true));
    return args;
}

// Removes what it returns, so that `args` is left with the arguments that have no field of their
// own. None means absent, which differs from a given but empty text.
std::optional<std::string> takeArg(PlainObject& args, std::string_view key) {
    if (!args.has(key)) return std::nullopt;
    std::string text = args.get(key).toString();
    args.remove(key);
    return text;
}

/// Stored descriptions name classes by alias, so a class without one cannot be part of any.
ClassRef requireAlias(ClassRef type, const std::string& user) {
    // The lookup both checks the alias and yields the class; a failure is raised again with the
    // name of the property or class that needed it.
    try {
        return ObjectUtils::resolveAlias(type.name());
    } catch (const AdvancedError&) {
        throw AdvancedError("Could not resolve alias " + type.name() + " for " + user, 0,
                            std::current_exception());
    }
}

bool isEnumeration(ClassRef type) {
    return type.base() == classOf<Enum>();
}

Ref<PropertySerialMetadata> describeProperty(const platform::PropertyInfo& property,
                                             const std::optional<platform::Namespace>& ns) {
    const auto args = argsOf(property.annotations);
    // Presence alone counts, whatever the text of the argument.
    const bool optional = takeArg(*args, "optional").has_value();
    const ClassRef type = requireAlias(property.type(), property.name);
    return make<PropertySerialMetadata>(type, property.name, isEnumeration(type), optional, ns, args);
}

} // namespace

void SerialMetadata::describe(ClassBuilder<SerialMetadata>& type) {
    type.name("com.ostrel.brax.content::SerialMetadata");
}

Ref<SerialMetadata> SerialMetadata::build(ClassRef type) {
    const auto metadata = make<SerialMetadata>();
    // A class without a base leaves `extendsClass` unset and needs no alias check for it.
    if (type.base()) metadata->extendsClass = requireAlias(type.base(), type.toString());
    metadata->enum_ = isEnumeration(type);
    metadata->args = argsOf(type.info().annotations);

    // Braces evaluate from left to right, so the prefix is taken first. Either one is enough: with
    // just a `uri`, the namespace has no prefix.
    const platform::Namespace ns{takeArg(*metadata->args, "prefix"), takeArg(*metadata->args, "uri")};
    if (ns.prefix || ns.uri) metadata->ns = ns;

    for (const platform::PropertyInfo* property : type.properties())
        metadata->properties.add(property->name, describeProperty(*property, metadata->ns));
    return metadata;
}

// `readExternal` relies on this order, as the fields are written without names.
void SerialMetadata::writeExternal(ByteArray& output) const {
    AMF::write(output, properties.toObject());
    AMF::writeNamespace(output, ns);
    AMF::writeClass(output, extendsClass);
    AMF::write(output, args);
    AMF::writeFlag(output, enum_);
}

void SerialMetadata::readExternal(ByteArray& input) {
    properties = decltype(properties)::fromObject(AMF::read(input).to<Ref<PlainObject>>());
    // `ObjectXml` dereferences these descriptions unchecked, so a null one is refused here.
    if (properties.containsValue(nullptr)) throw platform::FormatError("A property has no description.");
    ns = AMF::readNamespace(input);
    // Unlike a property's class, an unknown alias is not caught here, so base classes must be
    // registered before a saved cache is read.
    extendsClass = AMF::readClass(input);
    if (const auto stored = AMF::read(input).to<Ref<PlainObject>>()) args = stored;
    enum_ = AMF::readFlag(input);
}

} // namespace brax
