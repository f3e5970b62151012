/*
 * Reads and writes typed values at a shared position in one byte string. Every numeric read goes
 * through `readBigEndian` to `take`, which checks the bounds and moves the position; every write
 * ends in `writeUTFBytes`, which overwrites or lengthens the bytes and moves it likewise. Whole
 * objects are handed to the AMF readers and writers, which work on this same array.
 */
#include "platform/data/ByteArray.hpp"

#include <bit>

#include "platform/amf/Amf0Reader.hpp"
#include "platform/amf/Amf3Reader.hpp"
#include "platform/amf/Amf3Writer.hpp"
#include "platform/data/Errors.hpp"

namespace platform {

std::span<const std::uint8_t> ByteArray::bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(mBytes.data()), mBytes.size()};
}

// Growing adds zero bytes and leaves the position; shrinking pulls the position back to the new
// end if it lay beyond.
void ByteArray::setLength(std::size_t length) {
    mBytes.resize(length);
    mPosition = std::min(mPosition, length);
}

bool ByteArray::readBoolean() {
    return readUnsignedByte() != 0;
}

int ByteArray::readByte() {
    // The narrow cast brings back the sign: 0xFF reads as -1, not 255.
    return static_cast<std::int8_t>(readUnsignedByte());
}

unsigned ByteArray::readUnsignedByte() {
    return static_cast<unsigned>(readBigEndian(1));
}

int ByteArray::readShort() {
    return static_cast<std::int16_t>(readUnsignedShort());
}

unsigned ByteArray::readUnsignedShort() {
    return static_cast<unsigned>(readBigEndian(2));
}

std::int32_t ByteArray::readInt() {
    return static_cast<std::int32_t>(readUnsignedInt());
}

std::uint32_t ByteArray::readUnsignedInt() {
    return static_cast<std::uint32_t>(readBigEndian(4));
}

double ByteArray::readDouble() {
    return std::bit_cast<double>(readBigEndian(8));
}

std::string ByteArray::readUTF() {
    // The count is consumed first, so if the text then proves too short, the position stays behind
    // the count.
    return readUTFBytes(readUnsignedShort());
}

std::string ByteArray::readUTFBytes(std::size_t count) {
    return std::string(take(count));
}

void ByteArray::writeBoolean(bool flag) {
    writeByte(flag);
}

void ByteArray::writeByte(int value) {
    // Only the low 8 bits are kept: 300 is written as 44.
    writeBigEndian(static_cast<unsigned>(value), 1);
}

void ByteArray::writeShort(int value) {
    writeBigEndian(static_cast<unsigned>(value), 2);
}

void ByteArray::writeInt(std::int32_t value) {
    writeUnsignedInt(static_cast<std::uint32_t>(value));
}

void ByteArray::writeUnsignedInt(std::uint32_t value) {
    writeBigEndian(value, 4);
}

void ByteArray::writeDouble(double value) {
    writeBigEndian(std::bit_cast<std::uint64_t>(value), 8);
}

void ByteArray::writeUTF(std::string_view text) {
    // Checked before anything is written, as a larger size would not fit the 16-bit count.
    if (text.size() > UINT16_MAX) throw RangeError("The text is longer than 65535 bytes.");
    writeBigEndian(text.size(), 2);
    writeUTFBytes(text);
}

void ByteArray::writeUTFBytes(std::string_view bytes) {
    // The position may have been set past the end; the gap is filled with zero bytes, since
    // `replace` throws for a start beyond the end.
    if (mPosition > length()) mBytes.resize(mPosition);
    // Overwrites what is there and appends the rest: 4 bytes written at position 3 of 5 give a
    // length of 7.
    mBytes.replace(mPosition, bytes.size(), bytes);
    mPosition += bytes.size();
}

Value ByteArray::readObject() {
    // A reader already at work comes before the encoding setting, because it holds the reference
    // tables that the nested value may point into.
    if (mReader) return mReader->read();
    if (mObjectEncoding == AMF0) return Amf0Reader(*this).read();
    AmfBudget budget;
    return Amf3Reader(*this, budget).read();
}

void ByteArray::writeObject(const Value& value) {
    if (mObjectEncoding != AMF3) throw RangeError("Only AMF3 can be written.");
    if (mWriter)
        mWriter->write(value);
    else
        Amf3Writer(*this).write(value);
}

void ByteArray::setObjectEncoding(unsigned encoding) {
    if (encoding != AMF0 && encoding != AMF3)
        throw RangeError("Unknown object encoding " + std::to_string(encoding) + ".");
    mObjectEncoding = encoding;
}

// The view points into `mBytes`, so it must be used or copied before the bytes change. A failed
// call leaves the position alone.
std::string_view ByteArray::take(std::size_t count) {
    if (count > bytesAvailable()) throw EOFError("The data ends too early.");
    // With the position past the end, `substr` would throw even for no bytes.
    if (count == 0) return {};
    mPosition += count;
    return std::string_view(mBytes).substr(mPosition - count, count);
}

std::uint64_t ByteArray::readBigEndian(std::size_t size) {
    std::uint64_t value = 0;
    // The bytes 1 and 2 give 1 * 256 + 2 = 258. Without the unsigned cast, a byte from 0x80 up
    // could spread its sign over the higher bits.
    for (const char byte : take(size)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

void ByteArray::writeBigEndian(std::uint64_t value, std::size_t size) {
    char bytes[sizeof value];
    // Fills from the last byte backwards, lowest bits first; `size` must not exceed 8.
    for (std::size_t i = size; i-- > 0; value >>= 8) bytes[i] = static_cast<char>(value);
    writeUTFBytes({bytes, size});
}

} // namespace platform
