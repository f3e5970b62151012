/*
 * Pins down the binary form of records: the exact bytes, the round trip through them, and the
 * refusal of damaged input. The helpers split the work, with encode() and decode() handling whole
 * values, bodyOf() the part an object writes itself, and withProperties() the setting of members
 * on a new object. Descriptions of classes come from SerialMetadataCache, which is shared by the
 * process. Tests that change that cache therefore depend on the order of their save, flush and
 * load steps.
 */
#include "brax/content/AMF.hpp"

#include <gmock/gmock.h>

#include <mutex>

#include "brax/content/ObjectXml.hpp"
#include "brax/content/Records.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/data/Errors.hpp"
#include "support/Bytes.hpp"
#include "support/Errors.hpp"
#include "support/LogRecorder.hpp"

namespace brax::records {
namespace {

using tests::bytesOf;
using tests::errorOf;
using BinaryFormTest = RecordTest;

std::string encode(const Value& value) {
    ByteArray bytes;
    bytes.writeObject(value);
    return bytes.str();
}

Value decode(const std::string& data) {
    return ByteArray(data).readObject();
}

// Calls writeExternal directly, so the class header that writeObject would put in front is not
// part of the result.
std::string bodyOf(const Value& value) {
    ByteArray bytes;
    value.as<platform::IExternalizable>()->writeExternal(bytes);
    return bytes.str();
}

// Encodes the members as a plain value and has readProperties set them on a default-built T.
// Whatever is not mentioned keeps the value it was built with.
template <class T>
Ref<T> withProperties(const Value& members) {
    ByteArray bytes(encode(members));
    const auto object = make<T>();
    AMF::readProperties(*object, bytes);
    return object;
}

TEST_F(BinaryFormTest, FieldsHaveTheirExactBytes) {
    const platform::Namespace ns{std::nullopt, "u"};
    ByteArray bytes;
    AMF::write(bytes, nullptr);
    AMF::write(bytes, 5);
    AMF::writeClass(bytes, nullptr);
    AMF::writeClass(bytes, classOf<List<>>());
    AMF::writeNamespace(bytes, ns);
    // A leading 00 stands for null and 01 for a value that follows. Class names carry a length of
    // two bytes, here 001C for 28 characters. In the namespace the second 00 is the absent prefix.
    EXPECT_EQ(bytes.str(),
              bytesOf("00  01 04 05  00  01 00 1C 'com.ostrel.brax.struct::List'  01 00 01 00 01 'u'"));

    // Reading must follow the order of writing, since the bytes do not say which kind of field
    // comes next.
    bytes.setPosition(0);
    EXPECT_TRUE(AMF::read(bytes).isNull());
    EXPECT_EQ(AMF::read(bytes).toInt(), 5);
    EXPECT_FALSE(AMF::readClass(bytes));
    EXPECT_TRUE(AMF::readClass(bytes) == classOf<List<>>());
    EXPECT_TRUE(AMF::readNamespace(bytes) == ns);
}

TEST_F(BinaryFormTest, BodiesHaveTheirExactBytes) {
    const Value twoEntries = Value::object({{"a", 1}, {"b", 2}});
    const auto property = make<PropertySerialMetadata>(classOf<int>(), "n", false, true);
    // Inside AMF3 values a string's length is doubled plus one, so 'fig' has 07 and 'sweet' 0B.
    // Class names and plain strings outside them have two-byte lengths, as in 0006 'String'.
    const std::pair<Value, const char*> cases[] = {
        {List<std::string>(classOf<std::string>(), {"a"}).toValue(), "09 03 01 06 03 'a'  01 00 06 'String'"},
        {VectorList<int>{7}.toValue(), "10 03 00 01 04 07"},
        {StringMap<int>::fromObject(twoEntries).toValue(),
         "00000002 00 00 00  0A 0B 01 03 'a' 04 01 03 'b' 04 02 01"},
        {StringMap<>({"p", "tag", classOf<int>(), "k"}).toValue(),
         "00000000  01 0003 'int'  01 0001 'k'  01 0001 'p'  0A 0B 01 01"},
        {make<Fruit>("fig"), "0A 0B 01 09 'name' 06 07 'fig' 0F 'flavour' 06 0B 'sweet' 01"},
        {property, "01 0A 0B 01 01  01 0003 'int'  0001 'n'  00 01 00"},
        {SerialMetadataCache::retrieve(classOf<Flavour>()),
         "01 0A 0B 01 01  00  01 001C 'com.ostrel.brax.struct::Enum'  01 0A 0B 01 01  01"},
    };
    for (const auto& [value, notation] : cases) {
        EXPECT_EQ(bodyOf(value), bytesOf(notation)) << notation;
        // The instance is built without arguments, so the body alone has to restore what writing
        // it again needs.
        const Value read = value.classRef().newInstance();
        ByteArray body(bytesOf(notation));
        read.as<platform::IExternalizable>()->readExternal(body);
        EXPECT_EQ(bodyOf(read), bytesOf(notation)) << notation;
    }
}

TEST_F(BinaryFormTest, AGraphComesBackWholeWithItsSharing) {
    const auto basket = fullBasket();
    basket->inner = fullBasket();
    // Both baskets now hold the same list contents. The copy must have new fruits, but again one
    // set for both baskets, which the XML comparison alone would not show.
    basket->inner->fruits = basket->fruits;
    const auto copy = ObjectUtils::copy(basket).as<Basket>();
    EXPECT_EQ(ObjectXml::serialize(copy).toXMLString(), ObjectXml::serialize(basket).toXMLString());
    EXPECT_NE(copy->fruits.first(), basket->fruits.first());
    EXPECT_EQ(copy->fruits.first(), copy->inner->fruits.first());
}

TEST_F(BinaryFormTest, NullLeavesAnOptionalPropertyAndSetsARequiredOne) {
    // Null does not overwrite the flavour; the one set by the constructor stays.
    EXPECT_EQ(withProperties<Fruit>(Value::object({{"flavour", nullptr}}))->flavour, &Flavour::SWEET);
    EXPECT_EQ(withProperties<Basket>(Value::object())->label, std::nullopt);
    EXPECT_EQ(errorOf([] {
                  withProperties<Basket>(Value::object({{"count", "many"}}));
              }),
              "Cannot set Basket[count] to many");
    EXPECT_EQ(errorOf([] {
                  withProperties<Basket>(Value::object({{"kind", "Nope"}}));
              }),
              "Class alias Nope is not registered.");
    // A value that is no object has no members to read and is refused as a format error.
    EXPECT_THROW(withProperties<Basket>(5), platform::FormatError);
}

// Registered and bound by the test below.
struct Secret : Object {
    int code = 0;
};

struct Safe : ManagedObject {
    static void describe(ClassBuilder<Safe>& type) {
        type.name("test::Safe").property("secret", &Safe::secret);
    }

    Ref<Secret> secret;
};

// Never given an alias.
struct Letter : Object {};

struct Drawer : ManagedObject {
    static void describe(ClassBuilder<Drawer>& type) {
        type.name("test::Drawer").property("letter", &Drawer::letter);
    }

    Ref<Letter> letter;
};

struct Desk : Drawer {
    static void describe(ClassBuilder<Desk>& type) { type.name("test::Desk").extends<Drawer>(); }
};

Ref<Secret> secretOf(const Value& code) {
    const auto secret = make<Secret>();
    secret->code = code.toInt();
    return secret;
}

TEST_F(BinaryFormTest, DescriptionsNeedAliasesAndBoundTypesAreConverted) {
    // Describing a class needs an alias for the type of each property and for the base class.
    // Drawer fails on its letter; Desk fails one step earlier, on Drawer itself.
    EXPECT_EQ(errorOf([] { SerialMetadataCache::retrieve(classOf<Drawer>()); }),
              "Could not resolve alias Letter for letter");
    EXPECT_EQ(errorOf([] { SerialMetadataCache::retrieve(classOf<Desk>()); }),
              "Could not resolve alias test::Drawer for [class Desk]");

    ObjectUtils::registerAliases<Secret, Safe>();
    // A binding lasts as long as the process, so it is made once however often the test runs.
    static std::once_flag bound;
    std::call_once(bound, [] {
        AMF::bindType(classOf<Secret>(), secretOf,
                      [](const Value& secret) { return secret.as<Secret>()->code; });
    });
    // Binding a type twice is refused, which is also why the binding above must not be repeated.
    EXPECT_EQ(errorOf([] { AMF::bindType(classOf<Secret>(), {}, {}); }), "Map collision detected");

    Safe safe;
    safe.secret = secretOf(42);
    tests::LogRecorder log;
    AMF::sDiagnosticMode = true;
    const platform::ScopeExit restore([] { AMF::sDiagnosticMode = false; });
    // The clone goes through the binary form, so the secret is written as the plain number 42 and
    // rebuilt by secretOf(). The two log lines show the one write and the one read.
    EXPECT_EQ(as<Safe>(safe.cloneDeep())->secret->code, 42);
    EXPECT_THAT(log.lines, testing::ElementsAre("0 Writing Safe.secret", "0 Reading Safe.secret"));
}

TEST_F(BinaryFormTest, ALoadedCacheReplacesTheBuiltDescriptions) {
    const auto built = SerialMetadataCache::retrieve(classOf<Fruit>());
    // retrieve() hands out the cache's own entry, so these changes reach what save() returns.
    // Fruit has no member "stone", and Desk has no alias, so its type cannot be written.
    built->properties.add("stone", make<PropertySerialMetadata>(classOf<Desk>(), "stone"));
    built->properties.getValue("flavour")->type = classOf<Desk>();
    const Value saved = ObjectUtils::copy(SerialMetadataCache::save());

    SerialMetadataCache::flush();
    // After the flush the description is built anew from the class and knows nothing of "stone".
    EXPECT_NO_THROW(encode(make<Fruit>()));
    SerialMetadataCache::load(saved);
    // A refused load leaves the loaded cache in place: the encoding below still trips over
    // "stone".
    EXPECT_THROW(SerialMetadataCache::load("nonsense"), platform::TypeError);
    EXPECT_EQ(errorOf([] { encode(make<Fruit>()); }), "Fruit does not have property stone");

    // A property whose type had no alias is still read, as the type that its class declares.
    const auto loaded = SerialMetadataCache::retrieve(classOf<Fruit>());
    EXPECT_FALSE(loaded->properties.remove("stone")->type);
    EXPECT_EQ(withProperties<Fruit>(Value::object({{"flavour", "sour"}}))->flavour, &Flavour::SOUR);
}

TEST_F(BinaryFormTest, ADisposedCacheAnswersNoMore) {
    // The cache is the process's own, so it is disposed in a child process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SerialMetadataCache::retrieve(classOf<Fruit>());
            SerialMetadataCache::dispose();
            std::cerr << errorOf([] { SerialMetadataCache::retrieve(classOf<Fruit>()); }) << "; "
                      << errorOf([] { encode(make<Fruit>()); });
            std::exit(0);
        },
        testing::ExitedWithCode(0),
        "^The serial metadata cache has been disposed.; The serial metadata cache has been disposed.$");
}

TEST_F(BinaryFormTest, DamagedRecordsAndCachesAreReadOrRefusedWithoutLeaks) {
    const std::string records = encode(fullBasket());
    // The encoding above has already filled the cache with the descriptions of the basket's
    // classes, so there is something to save.
    const std::string cache = encode(SerialMetadataCache::save());
    // One read before counting, so that objects a first read creates for good are not taken for
    // leaks.
    decode(records);
    const std::size_t objectsBefore = Object::liveCount();
    EXPECT_GT(tests::readMutations(records, 2000, decode).refused, 1000);
    EXPECT_EQ(Object::liveCount(), objectsBefore);

    const auto loadAndUse = [&](const std::string& data) {
        SerialMetadataCache::load(decode(data));
        // A damaged cache may load without complaint and fail only when records are read with it,
        // so loading alone would test too little.
        ObjectXml::serialize(decode(records));
    };
    EXPECT_GT(tests::readMutations(cache, 1000, loadAndUse).refused, 500);
}

} // namespace
} // namespace brax::records
