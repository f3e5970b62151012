/*
 * Turns values into XML and back, choosing for each value the form that suits its class: a
 * function named by an annotation, an enumeration name, the object's own `ISerializable` methods,
 * a bound pair, or else one entry per property. The property walk takes its descriptions from
 * `SerialMetadataCache` and calls `serialize` or `deserialize` again for the entries, so nested
 * objects take the same path. The bound pairs sit in one table shared by the whole program, which
 * `bindType` extends; a pair has to be there before values of its class are written or read, or
 * they take another form.
 */
#include "brax/content/ObjectXml.hpp"

#include "brax/content/SerialMetadataCache.hpp"
#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/object/ObjectUtils.hpp"
#include "brax/struct/ObjectMap.hpp"
#include "brax/util/AdvancedError.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/data/Errors.hpp"
#include "platform/data/Vector.hpp"

namespace brax {

using platform::Namespace;

namespace {

// Limit on the XML quoted in an error message, which could otherwise hold a whole document.
constexpr std::size_t QUOTED_LENGTH = 150;

struct XmlBinding {
    ObjectXml::Reader reader;
    ObjectXml::Writer writer;
};

using XmlBindings = ObjectMap<ClassRef, Ref<XmlBinding>>;

// One pair serves five classes here, so `readRaw` has to tell them apart by the type it is handed.
XmlBindings standardBindings() {
    XmlBindings map;
    const auto raw = make<XmlBinding>(ObjectXml::readRaw, ObjectXml::writeRaw);
    for (const ClassRef type :
         {classOf<std::string>(), classOf<double>(), classOf<unsigned>(), classOf<int>(), classOf<Xml>()})
        map.add(type, raw);
    map.add(classOf<bool>(), make<XmlBinding>(ObjectXml::readBoolean, ObjectXml::writeBoolean));
    map.add(classOf<ClassRef>(), make<XmlBinding>(ObjectXml::readClass, ObjectXml::writeClass));
    map.add(classOf<platform::Array>(), make<XmlBinding>(ObjectXml::readArray, ObjectXml::writeArray));
    map.add(classOf<platform::Vector>(), make<XmlBinding>(ObjectXml::readVector, ObjectXml::writeVector));
    map.add(classOf<platform::Point>(), make<XmlBinding>(ObjectXml::readPoint, ObjectXml::writePoint));
    return map;
}

// Built on the first call, so the standard pairs are in the table before `bindType` adds to it;
// binding one of their classes again counts as the second time.
XmlBindings& xmlBindings() {
    static XmlBindings sBoundTypes = standardBindings();
    return sBoundTypes;
}

// A description that says so spares the lookup. Otherwise the class's metadata is fetched, and
// built if need be, which fails for a class whose base or property types have no alias.
bool isEnumeration(ClassRef type, ObjectXml::Description description) {
    return (description && description->enum_) || SerialMetadataCache::retrieve(type)->enum_;
}

Xml parse(std::string_view text) {
    try {
        return Xml::parse(text);
    } catch (const platform::FormatError&) {
        throw AdvancedError("Could not parse xml", 0, std::current_exception());
    }
}

void writeProperty(const Value& value, Xml element, const PropertySerialMetadata& property) {
    // Null is dealt with here because `serialize` throws on it: an optional property is left out,
    // another becomes the attribute text "null" or an empty element.
    if (value.isNull() && property.optional) return;

    const Namespace ns = property.ns.value_or(Namespace());
    if (property.isAttribute()) {
        // No element is passed, so `serialize` works on a throwaway one, and the string form of
        // its result becomes the attribute.
        const std::string text =
            value.isNull() ? "null" : ObjectXml::serialize(value, {}, property.type, &property).toString();
        element.setAttribute(property.entryName(), text, ns);
    } else {
        const Xml entry = Xml::element(property.entryName(), ns);
        element.setChild(value.isNull() ? entry
                                        : ObjectXml::serializeInto(value, entry, property.type, &property));
    }
}

Xml findEntry(const Xml& element, const PropertySerialMetadata& property) {
    const std::string name = property.entryName();
    const std::string uri = property.ns.value_or(Namespace()).uri.value_or("");
    if (!property.isAttribute()) return element.child(name, uri);

    // Attributes are mostly written without a prefix, and so stand in no namespace.
    const Xml qualified = element.attribute(name, uri);
    return qualified ? qualified : element.attribute(name);
}

} // namespace

void ObjectXml::bindType(ClassRef type, Reader reader, Writer writer) {
    xmlBindings().add(type, make<XmlBinding>(std::move(reader), std::move(writer)));
}

Xml ObjectXml::serialize(const Value& value, Xml element, ClassRef declared, Description description) {
    static int depth = 0;
    // Set up before the count goes up, so that the decrement also runs when the limit check or a
    // nested call throws. 200 nested calls pass; the 201st, as in a graph that contains itself,
    // throws.
    const platform::ScopeExit leave([] { --depth; });
    if (++depth > MAX_DEPTH) throw Error("Serializer infinite loop detected");
    if (value.isNull()) throw platform::TypeError("Null has no object XML.");

    if (!element) element = Xml::element("object");
    if (description && description->ns) element.setNamespace(*description->ns);
    const ClassRef type = value.classRef();
    // With no declared class, as at the root by default, the class is named. So it is when a
    // property typed as a base class holds a derived object.
    if (type != declared) element.setAttribute("type", type.name());

    // The order of these cases decides the form: a named function overrides the rest, and an
    // object's own `serialize` goes before a bound pair. The element already carries its namespace
    // and `type` by now.
    if (const std::string serializer = argOf(description, "serializer"); !serializer.empty())
        return ObjectUtils::resolveFunction(serializer)({value, element.toValue()}).to<Xml>();
    if (isEnumeration(type, description)) return writeEnum(value, element, description);
    if (const auto own = value.as<ISerializable>()) return own->serialize(element, description);
    if (const auto binding = xmlBindings().getValue(type))
        return binding->writer(value, element, description);
    writeProperties(value, element);
    return element;
}

Xml ObjectXml::serializeInto(const Value& value, Xml element, ClassRef declared, Description description) {
    // A point comes back as a text node such as "3 4", without the `type` attribute that was set
    // on the passed element. Putting the text into that same element keeps both.
    const Xml result = serialize(value, element, declared, description);
    if (result.isElement()) return result;
    element.appendText(result.text());
    return element;
}

Value ObjectXml::deserialize(const Xml& element, ClassRef expected, Description description) {
    const ClassRef named = classNamed(element.attribute("type").text());
    // The class written in the XML beats the declared one, which may be just its base.
    const ClassRef type = named ? named : expected;
    if (!type) {
        const std::string message = "No type specified for " + element.toXMLString().substr(0, QUOTED_LENGTH);
        // A `deserializer` function can do without a class, so outside diagnostic mode the error
        // is raised only when none is named.
        Diagnostics::assertFatal(!sDiagnosticMode, message);
        if (argOf(description, "deserializer").empty()) throw platform::TypeError(message);
    }

    // A bound pair goes before the named function here, so a `deserializer` argument has no effect
    // on a bound class.
    if (const auto binding = xmlBindings().getValue(type)) return binding->reader(element, type, description);
    if (const std::string deserializer = argOf(description, "deserializer"); !deserializer.empty())
        return ObjectUtils::resolveFunction(deserializer)({element.toValue(), type, description});
    if (isEnumeration(type, description)) return readEnum(element, type, description);

    // Made without arguments and filled afterwards, so the class must allow that.
    const Value object = type.newInstance();
    if (const auto own = object.as<ISerializable>())
        own->deserialize(element, description);
    else
        readProperties(element, object, description);
    return object;
}

Value ObjectXml::deserialize(const Value& input, ClassRef expected, Description description) {
    if (input.isString()) return deserialize(parse(input.toString()), expected, description);
    if (const auto bytes = input.as<ByteArray>())
        return deserialize(parse(bytes->readUTFBytes(bytes->bytesAvailable())), expected, description);
    if (input.classRef() != classOf<Xml>()) throw Error("xml is wrong type");
    return deserialize(input.to<Xml>(), expected, description);
}

void ObjectXml::writeProperties(const Value& object, Xml element) {
    // Members get a passing description with the value's own class as the declared one, so no
    // `type` attribute is written for them.
    for (const auto& [name, value] : object.members())
        writeProperty(value, element, PropertySerialMetadata(value.classRef(), name));

    const auto metadata = SerialMetadataCache::retrieve(object.classRef());
    for (const auto& [name, property] : metadata->properties)
        writeProperty(object.get(name), element, *property);
}

void ObjectXml::readProperties(const Xml& element, const Value& object, Description holder) {
    const auto metadata = SerialMetadataCache::retrieve(object.classRef());
    for (const auto& [name, described] : metadata->properties) {
        // The holder's namespace counts for this reading only, and only where the entry stands in it: the
        // writer leaves a held object's entries in the namespace of their own class.
        PropertySerialMetadata property = *described;
        // This changes the copy made above; the cached description serves all objects of the class
        // and must keep its own namespace.
        if (holder && holder->ns) property.ns = holder->ns;
        // With holder namespace A and class namespace B, an entry found under A is read with A;
        // otherwise B is put back for the lookup below.
        if (!findEntry(element, property)) property.ns = described->ns;
        // A missing entry leaves the property as it was. The adjusted copy is handed on, so its
        // namespace counts as the holder's one level further down.
        if (const Xml entry = findEntry(element, property))
            object.set(name, deserialize(entry, property.typeIn(object.classRef()), &property));
    }
}

std::string ObjectXml::argOf(Description description, std::string_view key) {
    return description ? description->arg(key) : "";
}

std::string ObjectXml::itemTagOf(Description description) {
    const std::string tag = argOf(description, "itemTagName");
    return tag.empty() ? "item" : tag;
}

std::string ObjectXml::settingOf(const Xml& element, std::string_view attribute, Description description,
                                 std::string_view key) {
    // Presence decides, not content: an attribute with empty text still beats the argument.
    const Xml given = element.attribute(attribute);
    return given ? given.text() : argOf(description, key);
}

ClassRef ObjectXml::classNamed(std::string_view alias) {
    return alias.empty() ? ClassRef() : ObjectUtils::resolveAlias(alias);
}

} // namespace brax
