/*
 * Covers the dynamic side of the data layer: classes described by name, Values that convert and
 * compare, and the text forms of numbers, patterns and JSON. Animal and Bird describe themselves
 * through ClassBuilder, and that description is what lets them be found, constructed, filled and
 * written as JSON without naming their C++ type. Expected texts are exact, because numbers and
 * JSON have to survive being printed and read again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Errors.hpp"
#include "platform/data/Json.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/data/Random.hpp"
#include "platform/data/Regex.hpp"
#include "platform/geom/Point.hpp"
#include "support/Bytes.hpp"
#include "support/Errors.hpp"

namespace platform {
namespace {

struct Animal : Object {
    static void describe(ClassBuilder<Animal>& type) {
        type.name("zoo::Animal").property("legs", &Animal::legs);
    }

    int legs = 4;
};

struct Bird : Animal {
    static void describe(ClassBuilder<Bird>& type) {
        // The constructor has to be declared with its parameter types, because construct() checks
        // its arguments against them: one Point fits, two numbers do not.
        type.name("zoo.sky::Bird").extends<Animal>().constructor<Point>();
        type.property("nest", &Bird::nest);
    }

    explicit Bird(Point nest = {}) : nest(nest) {}

    Point nest;
};

TEST(ClassRefTest, ADescribedClassIsFoundMadeAndFilledByName) {
    const ClassRef type = Classes::find("zoo.sky.Bird");
    ASSERT_TRUE(type);
    // A dot and a double colon before the class name are equivalent, but the package has to match
    // in full.
    EXPECT_TRUE(type == Classes::find("zoo.sky::Bird"));
    EXPECT_FALSE(Classes::find("zoo::Bird"));

    const Value bird = type.construct({Point{1, 2}});
    // The property is inherited from Animal and is an int, so the fraction is dropped. Text is not
    // converted and throws instead.
    bird.set("legs", 2.9);
    EXPECT_EQ(bird.as<Bird>()->legs, 2);
    EXPECT_EQ(bird.get("nest").to<Point>(), (Point{1, 2}));
    EXPECT_TRUE(type.base().isInstance(bird));
    EXPECT_FALSE(type.isInstance(make<Animal>()));

    EXPECT_THROW(bird.set("legs", "two"), TypeError);
    EXPECT_THROW(bird.set("wings", 2), ReferenceError);
    EXPECT_THROW(type.construct({1, 2}), TypeError);
    EXPECT_EQ(tests::errorOf([] { Value(make<Animal>()).to<Ref<Bird>>(); }),
              "Cannot convert Animal to Bird.");
}

TEST(ValueTest, ComparesStrictlyOrLoosely) {
    const Value object = Value::object();
    // Loosely, a number and a text or boolean compare as numbers, but two texts still compare as
    // text, so "1" and "1.0" differ. Null equals undefined but not 0, NaN equals nothing, and
    // objects are equal only to themselves.
    const struct {
        Value a, b;
        bool strictly, loosely;
    } cases[] = {
        {1, 1.0, true, true},       {1, "1", false, true},        {true, 1, false, true},
        {"1", "1.0", false, false}, {nullptr, {}, false, true},   {nullptr, 0, false, false},
        {NAN, NAN, false, false},   {object, object, true, true}, {object, Value::object(), false, false}};
    for (const auto& [a, b, strictly, loosely] : cases) {
        EXPECT_EQ(a == b, strictly) << a.toString() << " " << b.toString();
        EXPECT_EQ(a.looselyEquals(b), loosely) << a.toString() << " " << b.toString();
    }
}

TEST(NumbersTest, PrintsTheShortestTextAndReadsItBack) {
    // Each text has just enough digits to read back as the same double; 0.1 + 0.2 needs seventeen.
    // Exponents start at 1e21 and below 1e-6, as in JavaScript.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},        {1500, "1500"},     {-2.5, "-2.5"},     {0.1 + 0.2, "0.30000000000000004"},
        {1e21, "1e+21"}, {1e-6, "0.000001"}, {1.5e-7, "1.5e-7"}, {-INFINITY, "-Infinity"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(numberToString(number), text);
        EXPECT_EQ(parseNumber(text), number);
    }
    EXPECT_EQ(parseNumber(" 0xFF\n"), 255);
    // Blank text counts as zero, whereas text with anything left over after the number is NaN.
    EXPECT_EQ(parseNumber(" "), 0);
    EXPECT_EQ(parseNumber("1e999"), INFINITY);
    for (const char* text : {"1x", "nan", "inf", "--1", "-", "0x", "1,5", "1 2"})
        EXPECT_TRUE(std::isnan(parseNumber(text))) << text;
    // Fractions are dropped first, then the value wraps modulo 2^32: 4294967295 becomes -1, and -1
    // becomes 4294967295 when unsigned. 1e300 is a multiple of 2^32, so it gives 0.
    EXPECT_EQ(toInt32(4294967295.9), -1);
    EXPECT_EQ(toUint32(-1.9), 4294967295U);
    EXPECT_EQ(toInt32(1e300), 0);
}

TEST(RandomTest, ASeedGivesTheSameNumbersOnEveryMachine) {
    Random::seed(5489);
    // This is the first output of std::mt19937_64 for its default seed 5489. Dividing by 2^64
    // brings it into the range from 0 to 1.
    EXPECT_DOUBLE_EQ(Random::next(), 14514284786278117030.0 / 0x1p64);
}

TEST(RegexTest, TellsAbsentGroupsFromEmptyOnesAndReplacesLiterally) {
    const Regex regex(R"((?P<word>[a-z]*)(?P<number>\d+)?;)");
    // Starting at the "1" fails on the dot, so the match is the lone ";" at index 2. There the
    // word group matched nothing, while the optional number group took no part.
    const auto match = regex.exec("1.;");
    EXPECT_EQ(match->index, 2U);
    EXPECT_EQ(match->group("word"), "");
    EXPECT_EQ(match->group("number"), std::nullopt);
    EXPECT_FALSE(regex.matchWhole("1.;"));
    // The replacement is the two characters \1, which must come out as they are and not be taken
    // for a group.
    EXPECT_EQ(regex.replaceEach("a; b1;", "\\1"), "\\1 \\1");
    EXPECT_THROW(Regex("("), FormatError);
}

// "z" stands before "a" so that sorted keys would show, and the time exceeds 32 bits and must not
// print with an exponent.
const std::string JSON = R"({"z":[1,-2.5,true,null,"é\n\""],"a":{"time":1767225600000,"":{}}})";

TEST(JsonTest, KeepsValuesAndTheirOrder) {
    const Value value = Json::parse(JSON);
    EXPECT_EQ(value.get("z").items()[4].toString(), "é\n\"");
    EXPECT_TRUE(value.get("no").get("such").isUndefined());
    EXPECT_EQ(Json::stringify(value), JSON);
    // An undefined member is left out, NaN becomes null because JSON has no such number, and a
    // described object writes its properties.
    EXPECT_EQ(Json::stringify(Value::object({{"gone", {}}, {"nan", NAN}, {"cat", make<Animal>()}})),
              R"({"nan":null,"cat":{"legs":4}})");
}

TEST(JsonTest, RefusesMalformedAndTooDeepText) {
    // The 100,000 open brackets must run into a depth limit, not exhaust the stack.
    for (const std::string& text :
         std::vector<std::string>{"", "<html>", "{} x", "1e999", std::string(100'000, '[')})
        EXPECT_THROW(Json::parse(text), FormatError);
    // More than half of the damaged texts have to be refused; those still accepted must also
    // survive being printed.
    EXPECT_GT(
        tests::readMutations(JSON, 2000, [](auto& text) { Json::stringify(Json::parse(text)); }).refused,
        1000);
}

} // namespace
} // namespace platform
