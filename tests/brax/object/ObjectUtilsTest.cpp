/*
 * Exercises ObjectUtils and the managed objects and enumerations it works with, using the Fruit
 * and Flavour records. It covers looking classes up by name, cloning and disposing, building
 * instances from values, and printing, walking and comparing plain objects. Failures are checked
 * by their message, since callers see them as thrown errors.
 */
#include "brax/content/Records.hpp"
#include "brax/util/AdvancedError.hpp"
#include "support/Errors.hpp"

namespace brax::records {
namespace {

using tests::errorOf;
using ObjectUtilsTest = RecordTest;

TEST_F(ObjectUtilsTest, ClassesGoByTheirQualifiedNames) {
    EXPECT_TRUE(ObjectUtils::resolveAlias("com.ostrel.brax.struct::List") == classOf<List<int>>());
    // The lookup takes an instance, a plain string or a class value alike.
    EXPECT_EQ(ObjectUtils::getLocalClassName(Value::from(List<int>())), "List");
    EXPECT_EQ(ObjectUtils::getLocalClassName("text"), "String");
    EXPECT_EQ(ObjectUtils::getLocalClassName(classOf<Flavour>()), "Flavour");
    try {
        ObjectUtils::resolveAlias("no::Such");
        FAIL();
    } catch (const AdvancedError& error) {
        EXPECT_EQ(error.message(), "Class alias no::Such is not registered.");
        // The error wraps the one that stopped the lookup, so a plain comparison of messages would
        // not be enough here.
        EXPECT_NE(error.cause(), nullptr);
    }
}

TEST_F(ObjectUtilsTest, AManagedObjectClonesEmptyCopiesItsPropertiesAndIsDisposedOnce) {
    Fruit plum("plum");
    plum.transient = 1;
    // clone makes a fresh object without the name; cloneDeep carries properties over but leaves
    // transient at its default.
    EXPECT_EQ(as<Fruit>(plum.clone())->name, "");
    const auto copy = as<Fruit>(plum.cloneDeep());
    EXPECT_EQ(copy->name, "plum");
    EXPECT_EQ(copy->transient, 0);
    plum.dispose();
    EXPECT_EQ(errorOf([&] { plum.dispose(); }), "Tried to dispose twice.");
    EXPECT_TRUE(plum.isDisposed());
}

TEST_F(ObjectUtilsTest, EachEnumerationHasItsOwnConstants) {
    // Passing Mood to its own base gives it a separate table, so both enumerations can have a
    // sour.
    struct Mood : EnumOf<Mood> {
        using EnumOf::EnumOf;
    };
    const Mood sour("sour");
    // Constructing the constant registers it, and lookup returns that very object, not a copy.
    EXPECT_EQ(Mood::lookup("sour"), &sour);
    EXPECT_EQ(Mood::lookup("sweet"), nullptr);
    EXPECT_EQ(Flavour::lookup("sour"), &Flavour::SOUR);
    EXPECT_EQ(Flavour::SOUR.toString(), "Flavour.sour");
}

TEST_F(ObjectUtilsTest, MakesInstancesFromArgumentsOrMembers) {
    // The existing fruit only tells which class to build; the arguments go to the new one.
    EXPECT_EQ(ObjectUtils::newInstance(make<Fruit>(), {"fig"}).as<Fruit>()->name, "fig");
    EXPECT_EQ(ObjectUtils::fromObject(Value::object({{"no", 1}, {"name", "fig"}}), classOf<Fruit>())
                  .as<Fruit>()
                  ->name,
              "fig");
    // Eleven arguments, one more than allowed.
    EXPECT_EQ(errorOf([] { ObjectUtils::construct(classOf<Fruit>(), std::vector<Value>(11)); }),
              "Assertion failed. ObjectUtils.construct() only supports 10 arguments!");
    // Fractions are cut off and the rest wraps at 256: 65.9 gives 65, 322 gives 66 and -189 gives
    // 67.
    EXPECT_EQ(ObjectUtils::toByteArray({65.9, 256 + 66, -189}).readUTFBytes(3), "ABC");
}

TEST_F(ObjectUtilsTest, PrintsComparesAndTraversesPlainObjects) {
    const Value object = Value::object({{"a", 1}, {"b", true}, {"c", Value::object({{"d", "x"}})}});
    // Each member ends with a line break, nested objects get their own braces, and a boolean
    // prints as empty braces.
    EXPECT_EQ(ObjectUtils::objectToString(object), "{a => 1\nb => {}\nc => {d => x\n}\n}");

    EXPECT_EQ(ObjectUtils::traverseObject(object, "c.d").toString(), "x");
    // Only the last part of a path may be missing. A gap earlier on, as in e.f, throws.
    EXPECT_TRUE(ObjectUtils::traverseObject(object, "c.e").isUndefined());
    EXPECT_EQ(errorOf([&] { ObjectUtils::traverseObject(object, "e.f"); }),
              "Assertion failed. [object Object] does not contain path e.f");

    const auto with = [](const Value& a) { return Value::object({{"a", a}}); };
    // Values compare loosely, "1" with 1, and only the first object's members are looked up: b and
    // c in the second do not matter.
    EXPECT_TRUE(ObjectUtils::equateObjects(with("1"), object));
    EXPECT_TRUE(ObjectUtils::equateObjects(with(make<TimeSpan>(5)), with(make<TimeSpan>(5))));
    EXPECT_TRUE(ObjectUtils::equateObjects(nullptr, nullptr));
    EXPECT_FALSE(ObjectUtils::equateObjects(with(0), with(0)));
    EXPECT_FALSE(ObjectUtils::equateObjects(nullptr, object));
}

} // namespace
} // namespace brax::records
