#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/data/Value.hpp"

namespace platform {

class Amf3Reader;
class Amf3Writer;

/// Bytes with a position at which they are read and written, big-endian. Writing past the end lengthens
/// them; reading past the end is an `EOFError`.
class ByteArray : public Object {
public:
    static constexpr unsigned AMF0 = 0;
    static constexpr unsigned AMF3 = 3;
    static constexpr std::size_t MAX_UNCOMPRESSED_LENGTH = std::size_t{64} << 20;

    ByteArray() = default;
    explicit ByteArray(std::string bytes) : mBytes(std::move(bytes)) {}
    explicit ByteArray(std::span<const std::uint8_t> bytes) : mBytes(bytes.begin(), bytes.end()) {}

    /// All the bytes, wherever the position is.
    const std::string& str() const { return mBytes; }
    std::span<const std::uint8_t> bytes() const;
    std::string toString() const override { return mBytes; }

    std::size_t length() const { return mBytes.size(); }
    void setLength(std::size_t length);
    std::size_t position() const { return mPosition; }
    void setPosition(std::size_t position) { mPosition = position; }
    std::size_t bytesAvailable() const { return mPosition < length() ? length() - mPosition : 0; }
    void clear() { setLength(0); }

    bool readBoolean();
    int readByte();
    unsigned readUnsignedByte();
    int readShort();
    unsigned readUnsignedShort();
    std::int32_t readInt();
    std::uint32_t readUnsignedInt();
    double readDouble();
    /// A 16-bit byte count, then the text.
    std::string readUTF();
    /// The next bytes as they are.
    std::string readUTFBytes(std::size_t count);

    void writeBoolean(bool flag);
    void writeByte(int value);
    void writeShort(int value);
    void writeInt(std::int32_t value);
    void writeUnsignedInt(std::uint32_t value);
    void writeDouble(double value);
    /// A `RangeError` for more than 65535 bytes.
    void writeUTF(std::string_view text);
    void writeUTFBytes(std::string_view bytes);
    /// All of the other's bytes.
    void writeBytes(const ByteArray& other) { writeUTFBytes(other.str()); }

    /// One value in the binary object form. Called from `readExternal` or `writeExternal`, they share the
    /// reference tables of the enclosing value.
    Value readObject();
    void writeObject(const Value& value);

    /// What `readObject` expects. Only AMF3 is written.
    unsigned objectEncoding() const { return mObjectEncoding; }
    void setObjectEncoding(unsigned encoding);

    /// Replaces the bytes by one zlib stream of them, with the position at the end.
    void compress();
    /// The reverse, with the position at 0. A `FormatError` leaves the bytes as they were.
    void uncompress(std::size_t maxLength = MAX_UNCOMPRESSED_LENGTH);

private:
    friend class Amf3Reader;
    friend class Amf3Writer;

    std::string_view take(std::size_t count);
    std::uint64_t readBigEndian(std::size_t size);
    void writeBigEndian(std::uint64_t value, std::size_t size);

    std::string mBytes;
    std::size_t mPosition = 0;
    unsigned mObjectEncoding = AMF3;
    Amf3Reader* mReader = nullptr;
    Amf3Writer* mWriter = nullptr;
};

} // namespace platform
