#pragma once

#include <map>

#include "platform/amf/Amf3Marker.hpp"
#include "platform/amf/AmfBudget.hpp"
#include "platform/data/ByteArray.hpp"

namespace platform {

class Array;
class Dictionary;
class PlainObject;
class Vector;

/// Writes AMF3 values that share one set of reference tables. `ByteArray::writeObject` is the way to use it.
///
/// It refuses what the reader would: a graph that is too deep or contains itself.
class Amf3Writer {
public:
    explicit Amf3Writer(ByteArray& output) : mOutput(output) {}

    void write(const Value& value);

private:
    struct Written {
        /// Held, so that no later object can take its address.
        Value object;
        std::size_t index;
        bool isComplete = false;
    };

    void writeMarker(Amf3Marker marker);
    void writeU29(std::size_t value);
    void writeHeader(std::size_t number, bool isNew);
    void writeBytes(std::string_view bytes);
    void writeString(const std::string& text);
    void writeNumber(double number);
    void writeShared(const Value& value);
    void writeNew(Amf3Marker marker, const Value& value);
    void writeArray(const Array& array);
    void writeVector(const Vector& vector);
    void writeDictionary(const Dictionary& dictionary);
    void writeObject(const Value& value);
    void writeTraits(ClassRef type, std::uint32_t flags, const std::vector<const PropertyInfo*>& sealed = {});
    void writeDynamicMembers(const PlainObject& object);

    ByteArray& mOutput;
    AmfBudget mBudget;
    std::map<std::string, std::size_t> mStrings;
    std::map<const Object*, Written> mObjects;
    std::map<const ClassInfo*, std::size_t> mTraits;
};

} // namespace platform
