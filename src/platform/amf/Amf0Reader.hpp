#pragma once

#include "platform/amf/Amf3Reader.hpp"

namespace platform {

/// Reads one value in the older object encoding. `ByteArray::readObject` is the way to use it.
class Amf0Reader {
public:
    explicit Amf0Reader(ByteArray& input) : mInput(input), mObjects(mBudget), mAmf3(input, mBudget) {}

    Value read();

private:
    std::string readText(std::size_t length);
    Value readMembers(const Value& object);
    Value readNamedArray();
    Value readStrictArray();

    ByteArray& mInput;
    AmfBudget mBudget;
    AmfObjectTable mObjects;
    Amf3Reader mAmf3;
};

} // namespace platform
