/*
 * Encodes a graph of values as AMF3, in the layout that `Amf3Reader` takes apart. `write` picks
 * the marker, and objects go on through `writeShared`, which writes a reference for one that it
 * has finished before. Strings, objects and classes are numbered by their first appearance, so the
 * order of the writes decides the numbers and must match the order in which the reader fills its
 * tables. A budget scope around each value limits depth and total size.
 */
#include "platform/amf/Amf3Writer.hpp"

#include <cmath>

#include "platform/core/ScopeExit.hpp"
#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Date.hpp"
#include "platform/data/Dictionary.hpp"
#include "platform/data/Errors.hpp"
#include "platform/data/IExternalizable.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/data/Vector.hpp"
#include "platform/data/XmlDocument.hpp"

namespace platform {

using enum Amf3Marker;

namespace {

constexpr std::uint32_t U29_MASK = (1U << 29) - 1;

// Accepts whole numbers from -268435456 to 268435455. Others become doubles, as do NaN, which
// fails the comparisons, and negative zero, which would lose its sign as an integer.
bool fitsInteger(double number) {
    return number >= -(1 << 28) && number < (1 << 28) && number == std::trunc(number) &&
           !(number == 0 && std::signbit(number));
}

Amf3Marker markerOf(const Value& object) {
    // The reverse of the step in `readVector`: what the vector holds is an offset from VECTOR_INT.
    if (const auto vector = object.as<Vector>())
        return static_cast<Amf3Marker>(static_cast<int>(VECTOR_INT) + static_cast<int>(vector->holds));
    if (object.isArray()) return ARRAY;
    if (object.as<Date>()) return DATE;
    if (object.as<ByteArray>()) return BYTE_ARRAY;
    if (object.as<Dictionary>()) return DICTIONARY;
    if (object.as<XmlDocument>()) return XML_DOCUMENT;
    // Whatever matched none of the tests is written as an object with traits.
    return object.classRef() == classOf<Xml>() ? XML : OBJECT;
}

} // namespace

void Amf3Writer::write(const Value& value) {
    const AmfBudget::Scope scope(mBudget);
    if (value.isNull()) return writeMarker(value.isUndefined() ? UNDEFINED : NULL_);
    if (value.isBoolean()) return writeMarker(value.toBoolean() ? TRUE_ : FALSE_);
    if (value.isNumber()) return writeNumber(value.toNumber());
    if (value.isObject()) return writeShared(value);
    if (!value.isString()) throw TypeError(value.toString() + " has no binary form.");
    writeMarker(STRING);
    writeString(value.toString());
}

void Amf3Writer::writeMarker(Amf3Marker marker) {
    mOutput.writeByte(static_cast<int>(marker));
}

void Amf3Writer::writeU29(std::size_t value) {
    if (value > U29_MASK) throw RangeError("The value is too large for AMF.");
    const int bits = static_cast<int>(value);
    // Up to three groups of seven bits; a fourth byte holds eight.
    const int lastBits = bits >> 21 ? 8 : 7;
    // Leading groups of zeros are skipped, except in the four-byte form, where the reader needs
    // three bytes before the last. 300 becomes 0x82 0x2C. Higher bits may remain in the argument,
    // so the loop relies on `writeByte` keeping the low eight.
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7)
        if (bits >> shift || lastBits == 8) mOutput.writeByte(0x80 | bits >> shift);
    mOutput.writeByte(bits & ((1 << lastBits) - 1));
}

// The flag takes one of the 29 bits, so a length, count or index can reach 2^28 - 1 before
// `writeU29` refuses it.
void Amf3Writer::writeHeader(std::size_t number, bool isNew) {
    writeU29(number << 1 | isNew);
}

void Amf3Writer::writeBytes(std::string_view bytes) {
    writeHeader(bytes.size(), true);
    mOutput.writeUTFBytes(bytes);
}

void Amf3Writer::writeString(const std::string& text) {
    // Empty text goes out as a new string of length zero and never enters the table, just as
    // `readString` expects.
    if (!text.empty()) {
        const auto [entry, isNew] = mStrings.try_emplace(text, mStrings.size());
        if (!isNew) return writeHeader(entry->second, false);
    }
    writeBytes(text);
}

void Amf3Writer::writeNumber(double number) {
    if (fitsInteger(number)) {
        writeMarker(INTEGER);
        // The mask keeps the low 29 bits of the two's complement form: -1 is sent as 0x1FFFFFFF,
        // and the reader extends its sign again.
        writeU29(toUint32(number) & U29_MASK);
    } else {
        writeMarker(DOUBLE);
        mOutput.writeDouble(number);
    }
}

void Amf3Writer::writeShared(const Value& value) {
    const Amf3Marker marker = markerOf(value);
    // Needed before a reference too, since the reader takes the marker first and only then looks
    // at the header.
    writeMarker(marker);

    // The object gets its number before its contents are written, so a parent comes before its
    // children, as in `AmfObjectTable::enter`. The map leaves `written` valid while nested objects
    // are added.
    const auto [entry, isNew] =
        mObjects.try_emplace(value.as<Object>().get(), Written{value, mObjects.size()});
    Written& written = entry->second;
    if (isNew) {
        writeNew(marker, value);
        // Until this is set, meeting the object again means that it lies inside itself. Afterwards
        // it is merely shared.
        written.isComplete = true;
    } else if (written.isComplete) {
        writeHeader(written.index, false);
    } else {
        throw FormatError("An object that contains itself has no binary form.");
    }
}

void Amf3Writer::writeNew(Amf3Marker marker, const Value& value) {
    switch (marker) {
        case XML:
            return writeBytes(value.to<Xml>().toXMLString());
        case DATE:
            // A date has no length, so only the flag for a new object matters.
            writeHeader(0, true);
            return mOutput.writeDouble(value.as<Date>()->time());
        case XML_DOCUMENT:
        case BYTE_ARRAY:
            // Sent as bare bytes, without an entry in the string table, because `readBytes` adds
            // none either.
            return writeBytes(value.toString());
        case ARRAY:
            return writeArray(*value.as<Array>());
        case OBJECT:
            return writeObject(value);
        case DICTIONARY:
            return writeDictionary(*value.as<Dictionary>());
        default:
            return writeVector(*value.as<Vector>());
    }
}

void Amf3Writer::writeArray(const Array& array) {
    writeHeader(array.items.size(), true);
    writeDynamicMembers(array);
    for (const Value& item : array.items) write(item);
}

void Amf3Writer::writeVector(const Vector& vector) {
    writeHeader(vector.items.size(), true);
    mOutput.writeBoolean(vector.fixed);
    if (vector.holds == Vector::Holds::OBJECT) writeString(vector.itemAlias);
    for (const Value& item : vector.items) {
        // Only object items carry markers of their own. Signed and unsigned integers share
        // `writeInt`, and the vector's marker tells the reader which they are.
        if (vector.holds == Vector::Holds::OBJECT)
            write(item);
        else if (vector.holds == Vector::Holds::NUMBER)
            mOutput.writeDouble(item.toNumber());
        else
            mOutput.writeInt(item.toInt());
    }
}

void Amf3Writer::writeDictionary(const Dictionary& dictionary) {
    writeHeader(dictionary.entries.size(), true);
    mOutput.writeBoolean(dictionary.weakKeys);
    for (const auto& [key, value] : dictionary.entries) {
        write(key);
        write(value);
    }
}

void Amf3Writer::writeObject(const Value& value) {
    const ClassRef type = value.classRef();
    if (const auto externalizable = value.as<IExternalizable>()) {
        // Without an alias the reader would create a plain object, and then refuse it for not
        // being externalizable.
        if (Classes::aliasOf(type).empty()) throw ReferenceError("Class " + type.name() + " has no alias.");
        writeTraits(type, Amf3Traits::EXTERNALIZABLE);
        const ScopeExit restore(
            [this, outer = std::exchange(mOutput.mWriter, this)] { mOutput.mWriter = outer; });
        externalizable->writeExternal(mOutput);
    } else {
        const auto properties = type.properties();
        const auto dynamic = value.as<PlainObject>();
        writeTraits(type, dynamic ? Amf3Traits::DYNAMIC : 0, properties);
        // The values have no names beside them. The reader matches them to the names in the traits
        // by position, so both must follow the order of `properties`.
        for (const PropertyInfo* property : properties) write(value.get(property->name));
        if (dynamic) writeDynamicMembers(*dynamic);
    }
}

void Amf3Writer::writeTraits(ClassRef type, std::uint32_t flags,
                             const std::vector<const PropertyInfo*>& sealed) {
    // Keyed by class alone, so the flags and sealed names of a class have to be the same each time
    // it is written.
    const auto [entry, isNew] = mTraits.try_emplace(&type.info(), mTraits.size());
    // The shift leaves the INLINE bit clear. For class 2 the number is 4 and the whole header 9,
    // which `read` and `readTraits` reduce to 4 and then 2.
    if (!isNew) return writeHeader(entry->second << 1, true);

    writeHeader(sealed.size() << Amf3Traits::SEALED_COUNT_SHIFT | flags | Amf3Traits::INLINE, true);
    // A plain object is sent with an empty alias, which `newStoredObject` turns into a plain
    // object again.
    writeString(type == classOf<PlainObject>() ? "" : Classes::aliasOf(type));
    for (const PropertyInfo* property : sealed) writeString(property->name);
}

void Amf3Writer::writeDynamicMembers(const PlainObject& object) {
    for (const auto& [name, value] : object.members()) {
        // The empty name is what ends the members.
        if (name.empty()) throw FormatError("A member without a name has no binary form.");
        writeString(name);
        write(value);
    }
    writeString("");
}

} // namespace platform
