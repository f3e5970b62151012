/*
 * Checks the AMF reader and writer of ByteArray against exact bytes, then against damaged and
 * hostile data. The samples serve twice: one by one for the exact encoding, and joined in one
 * array for truncation and mutation. The classes at the top stand for the three ways in which an
 * object is written: declared properties only, declared plus free members, and a format of its
 * own.
 */
#include <gmock/gmock.h>

#include "platform/data/ByteArray.hpp"
#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Date.hpp"
#include "platform/data/Dictionary.hpp"
#include "platform/data/Errors.hpp"
#include "platform/data/IExternalizable.hpp"
#include "platform/data/Json.hpp"
#include "platform/data/Vector.hpp"
#include "platform/data/XmlDocument.hpp"
#include "support/Bytes.hpp"
#include "support/Errors.hpp"

namespace platform {
namespace {

using testing::HasSubstr;
using tests::bytesOf;
using tests::errorOf;

// Takes no members but the declared ones. The order of the declarations is the order of the names
// in the expected bytes, so swapping them breaks the samples.
struct Pin : Object {
    static void describe(ClassBuilder<Pin>& type) {
        type.name("amf::Pin").property("x", &Pin::x).property("tag", &Pin::tag);
    }

    int x = 0;
    std::string tag;
};

/// Has a declared property, and takes any other member besides.
struct Board : PlainObject {
    static void describe(ClassBuilder<Board>& type) { type.name("amf::Board").property("x", &Board::x); }

    int x = 0;
};

// Writes one marker byte and then any value. Because readExternal() calls readObject() again,
// parcels can nest, which the depth tests use.
struct Parcel : Object, IExternalizable {
    void writeExternal(ByteArray& output) const override {
        output.writeByte(0x2A);
        output.writeObject(content);
    }

    void readExternal(ByteArray& input) override {
        input.readByte();
        content = input.readObject();
    }

    Value content;
};

class AmfTest : public testing::Test {
protected:
    AmfTest() {
        // The alias is what stands in the data: "Pin" and not "amf::Pin", and "Box" for Parcel.
        Classes::registerAlias("Pin", classOf<Pin>());
        Classes::registerAlias("Board", classOf<Board>());
        Classes::registerAlias("Box", classOf<Parcel>());
    }

    static std::string encode(const Value& value) {
        ByteArray bytes;
        bytes.writeObject(value);
        return bytes.str();
    }

    static Value decode(const std::string& data, unsigned encoding = ByteArray::AMF3) {
        ByteArray bytes(data);
        bytes.setObjectEncoding(encoding);
        return bytes.readObject();
    }

    static Value vectorOf(Vector::Holds holds, std::vector<Value> items) {
        const auto vector = make<Vector>(std::move(items));
        vector->holds = holds;
        return vector;
    }

    // Builds new objects on each call, so that no test sees another's changes.
    static std::vector<std::pair<Value, std::string>> samples() {
        const auto pin = make<Pin>();
        pin->x = 1;
        pin->tag = "x";
        const auto board = make<Board>();
        board->x = 2;
        board->set("k", true);
        const auto parcel = make<Parcel>();
        parcel->content = "Box";
        const auto dictionary = make<Dictionary>();
        dictionary->entries.emplace_back(1, true);
        const Value named = Value::array({1});
        named.set("k", nullptr);
        using enum Vector::Holds;

        // Integers carry seven bits a byte, with the high bit set while more follow, so 127 is 7F
        // and 128 is 81 00; a fourth byte carries eight bits. Beyond 268435455 or below -268435456
        // a number is written as a double. Lengths are doubled plus one: two items give 05. An
        // even number there is a reference instead, as in the second 'ab', written 06 00, and the
        // repeated pin, written 0A 02.
        return {
            {{}, "00"},
            {nullptr, "01"},
            {Value::array({false, true}), "09 05 01 02 03"},
            {127, "04 7F"},
            {128, "04 81 00"},
            {16384, "04 81 80 00"},
            {2097151, "04 FF FF 7F"},
            {2097152, "04 80 C0 80 00"},
            {268435455, "04 BF FF FF FF"},
            {-1, "04 FF FF FF FF"},
            {-268435456, "04 C0 80 80 00"},
            {268435456, "05 41 B0 00 00 00 00 00 00"},
            {0.5, "05 3F E0 00 00 00 00 00 00"},
            {Value::array({"", "ab", "", "ab"}), "09 09 01 06 01 06 05 'ab' 06 01 06 00"},
            {make<Date>(2.0), "08 01 40 00 00 00 00 00 00 00"},
            {named, "09 03 03 'k' 01 01 04 01"},
            {Value::object({{"maxCompletedZeroBasedIndLevel", 3}}),
             "0A 0B 01 3B 'maxCompletedZeroBasedIndLevel' 04 03 01"},
            {Value::array({pin, make<Pin>(), pin}),
             "09 07 01 0A 23 07 'Pin' 03 'x' 07 'tag' 04 01 06 02 0A 01 04 00 06 01 0A 02"},
            {board, "0A 1B 0B 'Board' 03 'x' 04 02 03 'k' 03 01"},
            {parcel, "0A 07 07 'Box' 2A 06 00"},
            {Xml::parse("<a>b</a>").toValue(), "0B 11 '<a>b</a>'"},
            {make<XmlDocument>(Xml::parse("<a>b</a>")), "07 11 '<a>b</a>'"},
            {make<ByteArray>("hi"), "0C 05 'hi'"},
            {vectorOf(INT, {-2}), "0D 03 00 FF FF FF FE"},
            {vectorOf(UINT, {4294967294U}), "0E 03 00 FF FF FF FE"},
            {vectorOf(NUMBER, {2}), "0F 03 00 40 00 00 00 00 00 00 00"},
            {vectorOf(OBJECT, {"a"}), "10 03 00 01 06 03 'a'"},
            {dictionary, "11 03 00 04 01 03"},
        };
    }

    static std::string repeated(const std::string& notation, int count) {
        std::string bytes;
        for (const std::string once = bytesOf(notation); count > 0; --count) bytes += once;
        return bytes;
    }

    // An array of nine items that covers the older kinds. The last is a Pin whose x switches to
    // AMF3 for its value, by the marker 11.
    const std::string amf0 = bytesOf(
        "0A 00000009  00 4000000000000000  01 01  02 0002 'hi'  0C 00000001 'L'  05"
        "03 0001 'a' 06 0000 09  07 0001  08 00000002 0001 '0' 01 00 0001 'k' 05 0000 09"
        "10 0003 'Pin' 0001 'x' 11 04 07 0000 09");
};

TEST_F(AmfTest, EveryKindOfValueHasItsExactBytesInBothDirections) {
    for (const auto& [value, notation] : samples()) {
        SCOPED_TRACE(notation);
        EXPECT_EQ(encode(value), bytesOf(notation));
        const Value read = decode(bytesOf(notation));
        // The value read is a different object, so it is compared by its text. Encoding it again
        // also shows differences that the text may hide, such as a lost shared reference.
        EXPECT_EQ(read.toString(), value.toString());
        EXPECT_EQ(encode(read), bytesOf(notation));
    }
}

TEST_F(AmfTest, SkipsMembersThatAClassDoesNotHave) {
    // Only x is listed as declared here; q and tag come as free members. The value of q must still
    // be consumed, or tag after it would be misread, and tag must reach the declared property.
    const auto pin = decode(bytesOf("0A 1B 07 'Pin' 03 'x' 04 05 03 'q' 03 07 'tag' 06 03 't' 01")).as<Pin>();
    EXPECT_EQ(pin->x, 5);
    EXPECT_EQ(pin->tag, "t");
}

TEST_F(AmfTest, ReadsTheOlderEncoding) {
    const Value read = decode(amf0, ByteArray::AMF0);
    EXPECT_EQ(Json::stringify(read), R"([2,true,"hi","L",null,{},{},[false],{"x":7,"tag":""}])");
    // Item 6 is a reference to object 1. The outer array is object 0, so that is item 5, and both
    // must be one object and not equal copies.
    EXPECT_TRUE(read.items()[5] == read.items()[6]);
    // The JSON text shows only the numbered items, so the named member is checked separately.
    EXPECT_TRUE(read.items()[7].has("k"));
    EXPECT_EQ(decode(bytesOf("0B 4000000000000000 0000"), ByteArray::AMF0).as<Date>()->time(), 2);
    EXPECT_EQ(decode(bytesOf("0F 00000004 '<a/>'"), ByteArray::AMF0).as<XmlDocument>()->root.name(), "a");
}

TEST_F(AmfTest, RefusesBadData) {
    // "Not its own" covers both mismatches: Pin marked as having its own format, and Box marked as
    // not having one. The same huge array head ends too early with nothing behind it, but is too
    // large once 300,000 items follow. The nested Box case recurses through
    // Parcel::readExternal(), so the depth limit has to hold across that call too.
    const std::pair<std::string, const char*> cases[] = {
        {bytesOf("12"), "unknown kind"},
        {bytesOf("06 02"), "refers to a text"},
        {bytesOf("09 02"), "refers to an object"},
        {bytesOf("0A 05"), "refers to a class"},
        {bytesOf("09 03 01 09 00"), "contains itself"},
        {bytesOf("0A 03 07 'Nop'"), "No class has the alias Nop"},
        {bytesOf("0A 07 07 'Pin'"), "not its own"},
        {bytesOf("0A 03 07 'Box'"), "not its own"},
        {bytesOf("0A 13 07 'Pin' 03 'x' 06 03 'a'"), "Cannot convert String"},
        {bytesOf("06 FF FF FF FF"), "too large"},
        {bytesOf("0D FF FF FF FF 00"), "too large"},
        {bytesOf("09 FF FF FF FF 01"), "ends too early"},
        {bytesOf("09 FF FF FF FF 01") + repeated("01", 300'000), "too large"},
        {repeated("09 03 01", 100'000), "too deeply"},
        {bytesOf("0A 07 07 'Box' 2A") + repeated("0A 01 2A", 100'000), "too deeply"},
    };
    for (const auto& [data, error] : cases) EXPECT_THAT(errorOf([&] { decode(data); }), HasSubstr(error));
    EXPECT_THAT(errorOf([] { decode(repeated("0A 00000001", 100'000), ByteArray::AMF0); }),
                HasSubstr("too deeply"));
}

TEST_F(AmfTest, ReferencesCannotUnfoldToAHugeOrDeepGraph) {
    // Each link is an array holding the previous link width times, written as references. With
    // width 2, the last of 8 links unfolds to 128 empty arrays, and the last of 40 to 2 to the
    // power of 39, from very few bytes.
    const auto chain = [](int length, std::size_t width) {
        std::vector<Value> links{Value::array()};
        while (std::ssize(links) < length) links.push_back(Value::array(std::vector(width, links.back())));
        return encode(Value::array(links));
    };
    EXPECT_NO_THROW(decode(chain(8, 2)));
    EXPECT_THAT(errorOf([&] { decode(chain(40, 2)); }), HasSubstr("too large"));
    // All links lie side by side in the outer array, so the bytes nest only two deep. The depth
    // arises through the references alone and must be counted there.
    EXPECT_THAT(errorOf([&] { decode(chain(300, 1)); }), HasSubstr("too deeply"));

    // The text has 2 to the power of 19 characters, and each later item repeats it in two bytes.
    // The array claims 8191 items but only 8001 follow, so the size limit has to strike before the
    // data runs out.
    const std::string longText = bytesOf("06 C0 80 01") + std::string(1 << 19, 'a');
    EXPECT_THAT(errorOf([&] { decode(bytesOf("09 FF 7F 01") + longText + repeated("06 00", 8000)); }),
                HasSubstr("too large"));
}

TEST_F(AmfTest, DoesNotWriteWhatCouldNotBeReadBack) {
    const Value loop = Value::object();
    loop.set("self", loop);
    EXPECT_THAT(errorOf([&] { encode(loop); }), HasSubstr("contains itself"));
    // Breaks the cycle, so that the object no longer holds itself.
    loop.set("self", nullptr);
    // An empty name marks the end of the free members, so a member called that could not be read
    // back.
    EXPECT_THROW(encode(Value::object({{"", 1}})), FormatError);

    // Inherits the format of Parcel but not its alias, without which it cannot be named in the
    // data.
    struct Unregistered : Parcel {};
    EXPECT_THROW(encode(make<Unregistered>()), ReferenceError);
}

TEST_F(AmfTest, TruncatedOrDamagedDataIsReadOrRefusedWithoutLeaks) {
    std::vector<Value> all;
    for (const auto& sample : samples()) all.push_back(sample.first);
    // One array for all samples, so that references also reach from one sample to another.
    const std::string valid = encode(Value::array(all));
    // Counted while the samples are alive and before any decoding, so that a later surplus comes
    // from the reads.
    const std::size_t objectsBefore = Object::liveCount();

    // The outer array is complete only with its last byte, so every shorter prefix must end in an
    // EOFError.
    for (std::size_t length = 0; length < valid.size(); ++length)
        EXPECT_THROW(decode(valid.substr(0, length)), EOFError);
    // The lower bound shows that the mutations really do damage; without it, data that stayed
    // valid throughout would pass.
    EXPECT_GT(tests::readMutations(valid, 3000, [](auto& data) { encode(decode(data)); }).refused, 1000);
    EXPECT_GT(tests::readMutations(amf0, 3000, [](auto& data) { decode(data, ByteArray::AMF0); }).refused,
              1000);
    EXPECT_EQ(Object::liveCount(), objectsBefore);
}

} // namespace
} // namespace platform
