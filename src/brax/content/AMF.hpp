#pragma once

#include "brax/Base.hpp"
#include "platform/data/ByteArray.hpp"
#include "platform/data/Xml.hpp"

namespace brax {

/// The engine's field encodings on top of the binary object form.
class AMF {
public:
    using Conversion = std::function<Value(const Value&)>;

    AMF() = delete;

    /// Logs every property that is written or read.
    static inline bool sDiagnosticMode = false;

    /// Converts the properties of exactly this declared type on their way in and out. Fails the second time.
    static void bindType(ClassRef type, Conversion reader, Conversion writer);

    /// A flag, and the value unless it is null.
    static void write(ByteArray& output, const Value& value);
    static Value read(ByteArray& input);

    /// One value without a flag, which must be an anonymous object.
    static Value readPlainObject(ByteArray& input);

    /// Returns the flag.
    static bool writeFlag(ByteArray& output, bool flag);
    static bool readFlag(ByteArray& input);

    /// A flag, and the text if there is one.
    static void writeText(ByteArray& output, const std::optional<std::string>& text);
    static std::optional<std::string> readText(ByteArray& input);

    static void writeClass(ByteArray& output, ClassRef type);
    static ClassRef readClass(ByteArray& input);

    static void writeNamespace(ByteArray& output, const std::optional<platform::Namespace>& ns);
    static std::optional<platform::Namespace> readNamespace(ByteArray& input);

    /// The object's serialisable properties, as one anonymous object.
    static void writeProperties(const Object& object, ByteArray& output);
    static void readProperties(Object& object, ByteArray& input);
};

} // namespace brax
