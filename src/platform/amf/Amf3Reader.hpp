#pragma once

#include <deque>

#include "platform/amf/Amf3Marker.hpp"
#include "platform/amf/AmfObjectTable.hpp"
#include "platform/data/ByteArray.hpp"

namespace platform {

/// Reads AMF3 values that share one set of reference tables. `ByteArray::readObject` is the way to use it.
class Amf3Reader {
public:
    Amf3Reader(ByteArray& input, AmfBudget& budget) : mInput(input), mBudget(budget), mObjects(budget) {}

    Value read();

private:
    struct Traits {
        std::string alias;
        bool isExternalizable;
        bool isDynamic;
        std::vector<std::string> sealedNames;
    };

    std::uint32_t readU29();
    std::string readBytes(std::size_t count);
    std::string readString();
    Value readNew(Amf3Marker marker, std::uint32_t header);
    Value readArray(std::uint32_t count);
    Value readVector(Amf3Marker marker, std::uint32_t count);
    Value readDictionary(std::uint32_t count);
    Value readObject(std::uint32_t header);
    const Traits& readTraits(std::uint32_t header);
    void readDynamicMembers(const Value& object);

    ByteArray& mInput;
    AmfBudget& mBudget;
    AmfObjectTable mObjects;
    std::vector<std::string> mStrings;
    /// Not a vector, because nested objects add traits while those of the outer ones are in use.
    std::deque<Traits> mTraits;
};

} // namespace platform
