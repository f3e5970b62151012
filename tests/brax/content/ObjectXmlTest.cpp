/*
 * Tests the XML form of objects in both directions: what the serializer writes, what it reads
 * back, and how it fails. Two helpers shorten the text and parse it, and expectForm() joins them
 * into a round trip. Types are written where the reader could not know them from a declaration, so
 * many cases turn on whether a type attribute appears. The record classes and the alias
 * registration come from the shared fixture. Later tests add a class with its own namespace and
 * conversion functions, cyclic data and damaged documents.
 */
#include "brax/content/ObjectXml.hpp"

#include <gmock/gmock.h>

#include "brax/content/Records.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/data/Regex.hpp"
#include "support/Bytes.hpp"
#include "support/Errors.hpp"

namespace brax::records {
namespace {

using tests::errorOf;
using ObjectXmlTest = RecordTest;

/// On one line, with single quotes and without the engine's package.
std::string write(const Value& value, ClassRef declared = {}) {
    using platform::Regex;
    // If the value's class equals the declared one, the root carries no type attribute.
    const std::string text = ObjectXml::serialize(value, {}, declared).toXMLString();
    return Regex("\"").replaceEach(Regex("\n *|com.ostrel.brax.struct::").replaceEach(text, ""), "'");
}

// T serves as the declared class, so the root element needs no type attribute, though one that is
// present takes precedence.
template <class T>
T read(const std::string& text) {
    return ObjectXml::deserialize(Value(text), classOf<T>()).template to<T>();
}

/// The value has exactly this form, and so has what is read from it.
void expectForm(const Value& value, const std::string& form) {
    EXPECT_EQ(write(value), form);
    // The second pass reads the full text, with line breaks and package names, and gives no
    // declared class. The type attributes alone must be enough to rebuild the value.
    EXPECT_EQ(write(ObjectXml::deserialize(Value(ObjectXml::serialize(value).toXMLString()))), form);
}

TEST_F(ObjectXmlTest, EveryKindOfPropertyHasItsForm) {
    // The label appears as title, its first alias. Each note carries a type because nothing
    // declares one for the list, while the fruits have an itemType and need none. The null inner
    // is optional and is left out.
    expectForm(fullBasket(),
               "<object type='test::Basket'><title>a&lt;b</title><count>-3</count><full>true</full>"
               "<kind>test::Fruit</kind><place>3 4.5</place>"
               "<box><x>1</x><y>2</y><width>3</width><height>4</height></box><age>250</age>"
               "<notes><note type='String'>n</note></notes>"
               "<fruits><item name='lime'><flavour>sour</flavour></item></fruits>"
               "<extras><item><key>k</key><value type='TimeSpan'>2.5</value></item></extras></object>");
    EXPECT_EQ(write(Value::object({{"a", 1}, {"b", "x"}})),
              "<object type='Object'><a>1</a><b>x</b></object>");

    Fruit bland;
    bland.flavour = nullptr;
    // A null is left out where the property is marked optional, as flavour is. The label is not,
    // so it leaves an empty title element.
    EXPECT_EQ(write(&bland, classOf<Fruit>()), "<object name='' />");
    Basket unlabelled;
    unlabelled.label.reset();
    EXPECT_THAT(write(&unlabelled), testing::HasSubstr("<title />"));
}

TEST_F(ObjectXmlTest, ListsAndMapsHaveTheirForms) {
    // A known item type is written once on the list. Without one, each item names its own type,
    // and an empty list has nothing to add.
    expectForm(List<std::string>(classOf<std::string>(), {"a", "b"}).toValue(),
               "<object type='List' itemType='String'><item>a</item><item>b</item></object>");
    expectForm(
        List<>{"a", &Flavour::SOUR}.toValue(),
        "<object type='List'><item type='String'>a</item><item type='test::Flavour'>sour</item></object>");
    expectForm(List<>().toValue(), "<object type='List' />");

    const Value fig = Value::object({{"fig", make<Fruit>("fig")}});
    // A key property takes precedence over a key attribute, so "unused" leaves no trace. The tag
    // rec is not recorded on the root, so the reader has to pick it up from the children for the
    // second pass to match.
    expectForm(StringMap<>::fromObject(fig, {"name", "rec", classOf<Fruit>(), "unused"}).toValue(),
               "<object type='StringMap' keyProp='name' valueType='test::Fruit'>"
               "<rec name='fig'><flavour>sweet</flavour></rec></object>");
    expectForm(
        StringMap<>::fromObject(Value::object({{"a", &Flavour::SOUR}}), {"", "rec", {}, "id"}).toValue(),
        "<object type='StringMap' keyAttrib='id'><rec id='a' type='test::Flavour'>sour</rec></object>");
}

TEST_F(ObjectXmlTest, ReadsHandWrittenFiles) {
    const auto texts = read<List<std::string>>(
        "<data itemType='String' "
        "type='com.ostrel.brax.struct::List'>\n<tutText>One\n</tutText><any>Two</any></data>");
    EXPECT_EQ(texts.toString(), "One,Two");
    EXPECT_TRUE(texts.itemType() == classOf<std::string>());

    // Unknown elements are skipped and absent ones keep their default, here the label "new". The
    // count is cut to 4294967295, which is 2^32 - 1 and wraps to -1 as a 32-bit int; 2.5 is
    // nonzero and reads as true.
    const auto basket = read<Ref<Basket>>("<x><stray/><count>4294967295.7</count><full>2.5</full></x>");
    EXPECT_EQ(basket->count, -1);
    EXPECT_TRUE(basket->full);
    EXPECT_EQ(basket->label, "new");

    // Bytes are accepted as input too, and the type in the document overrides the declared Basket.
    EXPECT_TRUE(
        ObjectXml::deserialize(make<ByteArray>("<x type='test::Fruit'/>"), classOf<Basket>()).as<Fruit>());
    // A name that the enum does not have gives null outside diagnostic mode. In the same lenient
    // way, a map item without a value is dropped.
    EXPECT_EQ(read<Ref<Fruit>>("<x><flavour>salty</flavour></x>")->flavour, nullptr);
    EXPECT_EQ(read<StringMap<int>>("<x valueType='int'><item><key>a</key></item></x>").count(), 0U);
}

// Writes its code with a leading mark and strips it again on reading, so a round trip works only
// if both functions are used. The property refers to them by dotted name, which is why describe()
// must also register them as functions.
struct Crate : Object {
    static Xml writeCode(int code, Xml) { return Xml::textNode("#" + std::to_string(code)); }
    static int readCode(const Xml& element, ClassRef, ObjectXml::Description) {
        // Expects one character before the digits. Empty text makes substr() throw, and text
        // without digits makes stoi() throw.
        return std::stoi(element.text().substr(1));
    }

    static void describe(ClassBuilder<Crate>& type) {
        type.name("test::Crate").annotate({{"uri", "urn:crate"}, {"prefix", "c"}});
        type.function("writeCode", &writeCode).function("readCode", &readCode);
        type.property("id", &Crate::id, {"attrib"});
        type.property("code", &Crate::code,
                      {{"serializer", "test.Crate.writeCode"}, {"deserializer", "test.Crate.readCode"}});
        type.property("fruit", &Crate::fruit, {"optional"});
    }

    int id = 1;
    Value code = Value::object();
    Ref<Fruit> fruit;
};

TEST_F(ObjectXmlTest, AClassMayHaveANamespaceAndFunctionsOfItsOwn) {
    Crate crate;
    crate.code = 7;
    // Both the attribute and the element take the prefix. The code is held as a Value, so its type
    // is written even though the class is declared.
    EXPECT_EQ(write(&crate, classOf<Crate>()),
              "<object xmlns:c='urn:crate' c:id='1'><c:code type='int'>#7</c:code></object>");

    // Under a default namespace an attribute without a prefix belongs to no namespace, yet id must
    // still be found. The fruit's elements do inherit urn:crate, although its class declares none.
    const auto found = read<Ref<Crate>>(
        "<x xmlns='urn:crate' id='5'><code>#9</code><fruit name='fig'><flavour>sour</flavour></fruit></x>");
    EXPECT_EQ(found->id, 5);
    EXPECT_EQ(found->code.toInt(), 9);
    EXPECT_EQ(found->fruit->name, "fig");
    EXPECT_EQ(found->fruit->flavour, &Flavour::SOUR);
    // The crate's namespace has not stuck to the class of the fruit.
    EXPECT_EQ(read<Ref<Fruit>>("<x><flavour>sour</flavour></x>")->flavour, &Flavour::SOUR);
}

TEST_F(ObjectXmlTest, WhatANamespacedClassWritesIsReadBack) {
    Crate crate;
    crate.code = 0;
    // The basket is a temporary, so the crate's reference is what keeps the fruit alive. Its
    // flavour is not the default, so a flavour lost on the way would show.
    crate.fruit = fullBasket()->fruits.first();
    EXPECT_EQ(read<Ref<Crate>>(write(&crate, classOf<Crate>()))->fruit->flavour, &Flavour::SOUR);
}

TEST_F(ObjectXmlTest, SaysWhatIsWrongWithItsInput) {
    const auto errorOfReading = [](const Value& input) {
        return errorOf([&] { ObjectXml::deserialize(input); });
    };
    EXPECT_EQ(errorOfReading("<a>"), "Could not parse xml");
    EXPECT_EQ(errorOfReading(5), "xml is wrong type");
    EXPECT_EQ(errorOfReading("<a type='Nope'/>"), "Class alias Nope is not registered.");
    EXPECT_EQ(errorOfReading("<a/>"), "No type specified for <a />");
    EXPECT_EQ(errorOf([] { read<StringMap<>>("<a keyAttrib='k' valueType='int'><b k='x'/><b k='x'/></a>"); }),
              "Map collision detected: x");

    // Diagnostic mode turns a missing type into a failed assertion and makes an unknown enum name
    // an error instead of a null. It is static, so it has to be reset when the test ends.
    ObjectXml::sDiagnosticMode = true;
    const platform::ScopeExit restore([] { ObjectXml::sDiagnosticMode = false; });
    EXPECT_EQ(errorOfReading("<a/>"), "Assertion failed. No type specified for <a />");
    EXPECT_EQ(errorOfReading("<a type='test::Flavour'>salty</a>"),
              "Assertion failed. salty is not a valid value for test::Flavour");
}

TEST_F(ObjectXmlTest, ACycleFailsAndLeavesTheWriterUsable) {
    const auto basket = make<Basket>();
    basket->inner = basket;
    // The writer must forget the objects it was busy with when it throws. Otherwise the second
    // write would report a loop for a basket that no longer has one.
    EXPECT_EQ(errorOf([&] { write(basket); }), "Serializer infinite loop detected");
    basket->inner.reset();
    EXPECT_NO_THROW(write(basket));
}

TEST_F(ObjectXmlTest, DamagedDocumentsAreReadOrRefused) {
    const auto outcome =
        tests::readMutations(ObjectXml::serialize(fullBasket()).toXMLString(), 3000,
                             [](const std::string& text) { ObjectXml::deserialize(Value(text)); });
    // Lower bounds on both outcomes show that the changed texts reach the reader's successful
    // paths as well as its error paths.
    EXPECT_GT(outcome.accepted, 50);
    EXPECT_GT(outcome.refused, 1000);
}

} // namespace
} // namespace brax::records
