/*
 * Checks ByteArray's reads, writes and zlib compression, and Base64 on top of it, against exact
 * bytes. Reads and writes share one position that each call moves on, so the steps of the first
 * test depend on their order. Failures matter as much as results: a read or an uncompress that
 * throws must leave the array as it was.
 */
#include "platform/data/ByteArray.hpp"

#include <gtest/gtest.h>

#include "platform/data/Base64.hpp"
#include "platform/data/Errors.hpp"
#include "support/Bytes.hpp"
#include "support/Errors.hpp"

namespace platform {
namespace {

using tests::bytesOf;

TEST(ByteArrayTest, WritesAndReadsBigEndianAtItsPosition) {
    ByteArray bytes;
    bytes.writeInt(-2);
    bytes.writeUTF("é");
    // Eight bytes are written so far, so this skips index 8, which the next write fills with zero.
    bytes.setPosition(9);
    bytes.writeShort(-3);
    bytes.setPosition(0);
    // Only the low eight bits are kept, so 0x17F overwrites the first byte with 7F and leaves the
    // length alone.
    bytes.writeByte(0x17F);
    EXPECT_EQ(bytes.str(), bytesOf("7F FF FF FE 00 02 C3 A9 00 FF FD"));

    bytes.setPosition(3);
    EXPECT_EQ(bytes.readByte(), -2);
    EXPECT_EQ(bytes.readUTF(), "é");
    // Three bytes are left and an int needs four. The failed read must not move the position,
    // since the next two reads take those same three bytes.
    EXPECT_THROW(bytes.readInt(), EOFError);
    EXPECT_FALSE(bytes.readBoolean());
    EXPECT_EQ(bytes.readShort(), -3);
    // The length goes in front as 16 bits, so 65535 bytes is the most it can state.
    EXPECT_THROW(bytes.writeUTF(std::string(65536, 'a')), RangeError);
}

TEST(ByteArrayTest, UncompressesAZlibStreamAndKeepsItsBytesWhenThatFails) {
    const std::string stream = bytesOf("78 9C 4B 4C 4A 06 00 02 4D 01 27");
    ByteArray bytes(stream);
    bytes.uncompress();
    EXPECT_EQ(bytes.readUTFBytes(3), "abc");

    // Tries each cut from an empty stream to one that lacks only its last byte.
    for (std::size_t length = 0; length < stream.size(); ++length) {
        ByteArray cut(stream.substr(0, length));
        EXPECT_THROW(cut.uncompress(), FormatError);
        EXPECT_EQ(cut.str(), stream.substr(0, length));
    }
}

TEST(ByteArrayTest, RefusesAZlibBombAndDamagedStreams) {
    // One byte over the limit, yet tiny when compressed, so the limit has to hold for the output
    // and not for the input.
    ByteArray bomb(std::string(ByteArray::MAX_UNCOMPRESSED_LENGTH + 1, '\0'));
    bomb.compress();
    EXPECT_EQ(tests::errorOf([&] { bomb.uncompress(); }), "The uncompressed data is too large.");

    std::string text;
    for (int i = 0; i < 9000; ++i) text += std::to_string(i % 97);
    ByteArray packed(text);
    packed.compress();
    // A damaged stream may be refused or may still give the right text, but must never give a
    // wrong one.
    tests::readMutations(packed.str(), 1000, [&](const std::string& data) {
        ByteArray bytes(data);
        bytes.uncompress();
        EXPECT_TRUE(bytes.str() == text);
    });
}

TEST(Base64Test, EncodesDecodesAndRefusesDamage) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {bytesOf("00 FB FF"), "APv/"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::encode(ByteArray(bytes)), text);
        EXPECT_EQ(Base64::decode(text).str(), bytes);
    }
    // Line breaks are skipped and the final padding may be missing. In the refused texts below, a
    // lone last character holds only 6 bits, data follows the padding, and '*' is outside the
    // alphabet.
    EXPECT_EQ(Base64::decode("Zm9v\r\nZg").str(), "foof");
    for (const char* damaged : {"Zm9vZ", "Zg==Zg==", "Zm*v"})
        EXPECT_THROW(Base64::decode(damaged), FormatError);
}

} // namespace
} // namespace platform
