/*
 * Decodes AMF3 values by recursion: `read` handles simple values itself and passes the others to
 * `readNew`, unless the header refers to an earlier object. Strings, objects and class traits each
 * have a table that grows in the order of the data, and references are indexes into these. An
 * entry that is added out of turn, or left out, would therefore shift the references after it.
 * Budget charges cover the values, the text and the repeated use of both.
 */
#include "platform/amf/Amf3Reader.hpp"

#include "platform/core/ScopeExit.hpp"
#include "platform/data/Date.hpp"
#include "platform/data/Dictionary.hpp"
#include "platform/data/Errors.hpp"
#include "platform/data/IExternalizable.hpp"
#include "platform/data/Vector.hpp"
#include "platform/data/XmlDocument.hpp"

namespace platform {

using enum Amf3Marker;

namespace {

// Looks up a string or class reference. `what` only completes the message for an index past the
// end.
template <class Table>
const auto& entryOf(const Table& table, std::size_t index, const std::string& what) {
    if (index >= table.size())
        throw FormatError("The AMF data refers to " + what + " that it does not hold.");
    return table[index];
}

} // namespace

Value Amf3Reader::read() {
    const AmfBudget::Scope scope(mBudget);
    const auto marker = static_cast<Amf3Marker>(mInput.readUnsignedByte());
    switch (marker) {
        case UNDEFINED:
            return {};
        case NULL_:
            return nullptr;
        case FALSE_:
        case TRUE_:
            return marker == TRUE_;
        case INTEGER:
            // Extends the sign of a 29-bit number by moving its top bit to bit 31 and back:
            // 0x1FFFFFFF becomes 0xFFFFFFF8, which is -8, and then -1.
            return static_cast<std::int32_t>(readU29() << 3) >> 3;
        case DOUBLE:
            return mInput.readDouble();
        case STRING:
            return readString();
        default:
            if (marker > DICTIONARY) throw FormatError("The AMF data holds an unknown kind of value.");
    }

    const std::uint32_t header = readU29();
    // A clear low bit means a reference, and the rest is its index; a set one means a new object.
    // Header 4 is object 2, while header 5 on an array announces two items.
    if (!(header & 1)) return mObjects.lookUp(header >> 1);
    return mObjects.enter(scope, [&] { return readNew(marker, header >> 1); });
}

std::uint32_t Amf3Reader::readU29() {
    std::uint32_t value = 0;
    // Three bytes give seven bits each and use the top bit to say that more follows. The fourth
    // gives all its eight bits, 29 in total. Bytes 0x81 0x00 make 1 << 7 | 0, which is 128.
    for (int i = 0; i < 3; ++i) {
        const unsigned byte = mInput.readUnsignedByte();
        value = value << 7 | (byte & 0x7F);
        if (!(byte & 0x80)) return value;
    }
    return value << 8 | mInput.readUnsignedByte();
}

std::string Amf3Reader::readBytes(std::size_t count) {
    mBudget.charge({count});
    return mInput.readUTFBytes(count);
}

std::string Amf3Reader::readString() {
    const std::uint32_t header = readU29();
    // The empty string takes no place in the table. `Amf3Writer::writeString` follows the same
    // rule, which keeps the numbers in step.
    if (header == 1) return {};
    if (header & 1) return mStrings.emplace_back(readBytes(header >> 1));

    const std::string& known = entryOf(mStrings, header >> 1, "a text");
    // The caller gets a copy, so each repeat costs its full length although it takes only a few
    // bytes of input.
    mBudget.charge({known.size()});
    return known;
}

// `header` comes without its reference bit. What remains is a byte length, a count of items or the
// bits of the traits, depending on the marker; a date ignores it.
Value Amf3Reader::readNew(Amf3Marker marker, std::uint32_t header) {
    switch (marker) {
        case XML:
            return readStoredXml(readBytes(header), mBudget).toValue();
        case XML_DOCUMENT:
            return make<XmlDocument>(readStoredXml(readBytes(header), mBudget));
        case DATE:
            return make<Date>(mInput.readDouble());
        case BYTE_ARRAY:
            return make<ByteArray>(readBytes(header));
        case ARRAY:
            return readArray(header);
        case OBJECT:
            return readObject(header);
        case DICTIONARY:
            return readDictionary(header);
        default:
            // Only the four vector kinds get here, since `read` has dealt with the simple markers
            // and refused the unknown ones.
            return readVector(marker, header);
    }
}

// No count is trusted with an allocation: containers grow only as their items really arrive.
Value Amf3Reader::readArray(std::uint32_t count) {
    const auto array = make<Array>();
    // The named members come before the items and end with an empty name, even when there are
    // none.
    readDynamicMembers(array);
    while (count--) array->items.push_back(read());
    return array;
}

Value Amf3Reader::readVector(Amf3Marker marker, std::uint32_t count) {
    const auto vector = make<Vector>();
    // Needs `Vector::Holds` to list its kinds in the order of the vector markers, starting from
    // the one for VECTOR_INT at 0.
    vector->holds = static_cast<Vector::Holds>(static_cast<int>(marker) - static_cast<int>(VECTOR_INT));
    vector->fixed = mInput.readBoolean();
    if (marker == VECTOR_OBJECT) {
        const std::string alias = readString();
        if (alias != "*") vector->itemAlias = alias;
        while (count--) vector->items.push_back(read());
        return vector;
    }

    // These items have no marker and do not pass through `read`, so no scope charges them. They
    // are paid for together before the loop.
    mBudget.charge({count * sizeof(Value)});
    while (count--)
        vector->items.push_back(marker == VECTOR_INT    ? Value(mInput.readInt())
                                : marker == VECTOR_UINT ? Value(mInput.readUnsignedInt())
                                                        : Value(mInput.readDouble()));
    return vector;
}

Value Amf3Reader::readDictionary(std::uint32_t count) {
    const auto dictionary = make<Dictionary>();
    dictionary->weakKeys = mInput.readBoolean();
    while (count--) {
        // Read into a local first, because two `read` calls among the arguments of one call could
        // run in either order and swap key and value.
        Value key = read();
        dictionary->entries.emplace_back(std::move(key), read());
    }
    return dictionary;
}

Value Amf3Reader::readObject(std::uint32_t header) {
    const Traits& traits = readTraits(header);
    const Value object = newStoredObject(traits.alias);
    const auto externalizable = object.as<IExternalizable>();
    // The class and the data must agree, as the two forms lay out the bytes after the traits
    // differently.
    if (traits.isExternalizable != (externalizable != nullptr))
        throw FormatError("The AMF data holds " + object.classRef().name() +
                          " in a form that is not its own.");

    if (externalizable) {
        // Makes this reader the current one of the input while the object reads itself. The
        // previous one returns on every way out, an exception included.
        const ScopeExit restore(
            [this, outer = std::exchange(mInput.mReader, this)] { mInput.mReader = outer; });
        externalizable->readExternal(mInput);
        return object;
    }
    for (const std::string& name : traits.sealedNames) {
        // The names arrive once per class but are used for each object, so every use is charged.
        mBudget.charge({name.size()});
        setStoredMember(object, name, read());
    }
    if (traits.isDynamic) readDynamicMembers(object);
    return object;
}

const Amf3Reader::Traits& Amf3Reader::readTraits(std::uint32_t header) {
    // Here the bit above the reference bit decides: clear means a class that was met before, with
    // its index in the bits above.
    if (!(header & Amf3Traits::INLINE)) return entryOf(mTraits, header >> 1, "a class");

    Traits traits{readString(), (header & Amf3Traits::EXTERNALIZABLE) != 0,
                  (header & Amf3Traits::DYNAMIC) != 0};
    // With two sealed names and dynamic members, `header` is 2 << 3 | 4 | 1, or 21, and the shift
    // gives back 2. An externalizable class lists no names, so its upper bits are ignored.
    std::uint32_t count = traits.isExternalizable ? 0 : header >> Amf3Traits::SEALED_COUNT_SHIFT;
    mBudget.charge({count * sizeof(Value)});
    while (count--) traits.sealedNames.push_back(readString());
    return mTraits.emplace_back(std::move(traits));
}

void Amf3Reader::readDynamicMembers(const Value& object) {
    for (std::string name; !(name = readString()).empty();) setStoredMember(object, name, read());
}

} // namespace platform
