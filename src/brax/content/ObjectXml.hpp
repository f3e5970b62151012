#pragma once

#include "brax/content/ISerializable.hpp"
#include "brax/content/PropertySerialMetadata.hpp"

namespace brax {

/// The readable form of an object graph: one element for each value, with a `type` attribute wherever the
/// value's class is not the declared one.
class ObjectXml final {
public:
    /// That of the property that holds a value; null at the root.
    using Description = const PropertySerialMetadata*;
    using Reader = std::function<Value(const Xml& element, ClassRef type, Description)>;
    using Writer = std::function<Xml(const Value& value, Xml element, Description)>;

    static constexpr int MAX_DEPTH = 200;

    ObjectXml() = delete;

    /// Makes a missing class and an unknown enumeration name fail an assertion.
    static inline bool sDiagnosticMode = false;

    /// Gives the values of exactly this class a form of their own. Fails the second time.
    static void bindType(ClassRef type, Reader reader, Writer writer);

    /// Returns the element (a new one named "object" when none is given), or a text node for a small value.
    static Xml serialize(const Value& value, Xml element = {}, ClassRef declared = {}, Description = nullptr);

    static Value deserialize(const Xml& element, ClassRef expected = {}, Description = nullptr);
    /// The input is XML, a text, or a `ByteArray` that is read to its end.
    static Value deserialize(const Value& input, ClassRef expected = {}, Description = nullptr);

    static void writeProperties(const Value& object, Xml element);
    static void readProperties(const Xml& element, const Value& object, Description = nullptr);

    // The pairs. Those for rectangles are not bound.
    static Xml writeRaw(const Value& value, Xml element, Description = nullptr);
    static Value readRaw(const Xml& element, ClassRef type, Description = nullptr);
    static Xml writeBoolean(const Value& value, Xml element, Description = nullptr);
    static Value readBoolean(const Xml& element, ClassRef type = {}, Description = nullptr);
    static Xml writeClass(const Value& value, Xml element, Description = nullptr);
    static Value readClass(const Xml& element, ClassRef type = {}, Description = nullptr);
    static Xml writePoint(const Value& value, Xml element, Description = nullptr);
    static Value readPoint(const Xml& element, ClassRef type = {}, Description = nullptr);
    static Xml writeRect(const Value& value, Xml element, Description = nullptr);
    static Value readRect(const Xml& element, ClassRef type = {}, Description = nullptr);
    static Xml writeEnum(const Value& value, Xml element, Description = nullptr);
    static Value readEnum(const Xml& element, ClassRef type, Description = nullptr);
    static Xml writeArray(const Value& value, Xml element, Description = nullptr);
    static Value readArray(const Xml& element, ClassRef type = {}, Description = nullptr);
    static Xml writeVector(const Value& value, Xml element, Description = nullptr);
    static Value readVector(const Xml& element, ClassRef type = {}, Description = nullptr);

    /// Like `serialize`, but the result is always the element: a text node becomes its content.
    static Xml serializeInto(const Value& value, Xml element, ClassRef declared, Description = nullptr);

    /// An annotation argument of the description, if there is one; else the empty text.
    static std::string argOf(Description description, std::string_view key);
    /// The element name of the items of an array or list.
    static std::string itemTagOf(Description description);
    /// A setting of a list or map: the element's attribute if it has one, else the annotation argument.
    static std::string settingOf(const Xml& element, std::string_view attribute, Description description,
                                 std::string_view key);
    /// The class that an alias names; none for the empty text.
    static ClassRef classNamed(std::string_view alias);
};

} // namespace brax
