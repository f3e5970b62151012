/*
 * Turns one AMF0 value from the input into a `Value`, calling `read` again for whatever an object
 * or array holds. A marker byte picks the branch, and the branches that build objects or arrays
 * run inside `mObjects.enter`, which numbers them in the order in which they begin. Text, values
 * and references are charged to one budget, which the embedded AMF3 reader shares.
 */
#include "platform/amf/Amf0Reader.hpp"

#include "platform/data/Array.hpp"
#include "platform/data/Date.hpp"
#include "platform/data/Errors.hpp"
#include "platform/data/XmlDocument.hpp"

namespace platform {

namespace {

enum class Amf0Marker : unsigned {
    NUMBER = 0,
    BOOLEAN = 1,
    STRING = 2,
    OBJECT = 3,
    NULL_ = 5,
    UNDEFINED = 6,
    REFERENCE = 7,
    NAMED_ARRAY = 8,
    OBJECT_END = 9,
    STRICT_ARRAY = 10,
    DATE = 11,
    LONG_STRING = 12,
    UNSUPPORTED = 13,
    XML_DOCUMENT = 15,
    TYPED_OBJECT = 16,
    SWITCH_TO_AMF3 = 17,
};

} // namespace

Value Amf0Reader::read() {
    const AmfBudget::Scope scope(mBudget);
    switch (static_cast<Amf0Marker>(mInput.readUnsignedByte())) {
        using enum Amf0Marker;
        case NUMBER:
            return mInput.readDouble();
        case BOOLEAN:
            return mInput.readBoolean();
        case STRING:
            return readText(mInput.readUnsignedShort());
        case LONG_STRING:
            return readText(mInput.readUnsignedInt());
        case NULL_:
            return nullptr;
        case UNDEFINED:
        case UNSUPPORTED:
            return {};
        case DATE: {
            const auto date = make<Date>(mInput.readDouble());
            mInput.readShort(); // A time zone, which the format reserves and never uses.
            return date;
        }
        case XML_DOCUMENT:
            return make<XmlDocument>(readStoredXml(readText(mInput.readUnsignedInt()), mBudget));
        // The index counts only what went through `enter`, so dates and XML documents take no
        // number in this encoding.
        case REFERENCE:
            return mObjects.lookUp(mInput.readUnsignedShort());
        case OBJECT:
            return mObjects.enter(scope, [&] { return readMembers(Value::object()); });
        case TYPED_OBJECT:
            return mObjects.enter(scope, [&] { return readMembers(newStoredObject(mInput.readUTF())); });
        case NAMED_ARRAY:
            return mObjects.enter(scope, [&] { return readNamedArray(); });
        case STRICT_ARRAY:
            return mObjects.enter(scope, [&] { return readStrictArray(); });
        // `mAmf3` lives as long as this reader, so a later switch can refer back to strings,
        // classes and objects of an earlier one. Its numbers are separate from those in
        // `mObjects`.
        case SWITCH_TO_AMF3:
            return mAmf3.read();
        default:
            throw FormatError("The AMF data holds an unknown kind of value.");
    }
}

std::string Amf0Reader::readText(std::size_t length) {
    // Charged first, so that a length beyond the budget fails before any text is read.
    mBudget.charge({length});
    return mInput.readUTFBytes(length);
}

Value Amf0Reader::readMembers(const Value& object) {
    // An empty name ends the members, and the end marker must follow it: the closing bytes are 0,
    // 0, 9.
    for (std::string name; !(name = readText(mInput.readUnsignedShort())).empty();)
        setStoredMember(object, name, read());
    if (mInput.readUnsignedByte() != static_cast<unsigned>(Amf0Marker::OBJECT_END))
        throw FormatError("The AMF data holds an unfinished object.");
    return object;
}

Value Amf0Reader::readNamedArray() {
    mInput.readUnsignedInt(); // The count is only a hint.
    const auto array = make<Array>();
    for (const auto& [name, value] : readMembers(Value::object()).members()) {
        // Only a name that equals the next free index becomes an item. If "0", "1", "x", "3" come
        // in that order, the first two are items, and "x" and "3" go to `set`, because the array
        // then holds two items.
        if (name == std::to_string(array->items.size()))
            array->items.push_back(value);
        else
            array->set(name, value);
    }
    return array;
}

Value Amf0Reader::readStrictArray() {
    const auto array = make<Array>();
    for (std::uint32_t count = mInput.readUnsignedInt(); count > 0; --count) array->items.push_back(read());
    return array;
}

} // namespace platform
