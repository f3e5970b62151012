/*
 * Supplies record classes, a filled sample and a fixture for the serialization tests. Each class
 * describes its properties together with hints such as alias, attrib and optional, and the
 * serialized form follows from these descriptions. The fixture registers the aliases by which
 * written type names are resolved again.
 */
#pragma once

#include <gtest/gtest.h>

#include "brax/content/SerialMetadataCache.hpp"
#include "brax/object/ObjectUtils.hpp"
#include "brax/struct/Enum.hpp"
#include "brax/struct/List.hpp"
#include "brax/struct/StringMap.hpp"
#include "brax/struct/TimeSpan.hpp"
#include "platform/geom/Rectangle.hpp"

// Serialisable classes for the tests of both serialised forms.
namespace brax::records {

// An enum whose values are objects: fields hold pointers to the constants, and equality is
// identity. The constants are defined below the class because its type is incomplete within it.
struct Flavour : EnumOf<Flavour> {
    static const Flavour SWEET;
    static const Flavour SOUR;
    static void describe(ClassBuilder<Flavour>& type) { type.name("test::Flavour").extends<Enum>(); }
    using EnumOf::EnumOf;
};

// Being inline, the constants are one object across all sources that include this header, so
// comparing addresses works everywhere.
inline const Flavour Flavour::SWEET{"sweet"};
inline const Flavour Flavour::SOUR{"sour"};

struct Fruit : ManagedObject {
    static void describe(ClassBuilder<Fruit>& type) {
        type.name("test::Fruit").extends<ManagedObject>().constructor<std::string>();
        type.property("name", &Fruit::name, {"attrib"});
        type.property("flavour", &Fruit::flavour, {"optional"});
    }

    explicit Fruit(std::string name = {}) : name(std::move(name)) {}

    std::string name;
    const Flavour* flavour = &Flavour::SWEET;
    // Not mentioned in describe(), so it does not take part in serialization.
    int transient = 0;
};

/// Has a property of every kind.
struct Basket : ManagedObject {
    static void describe(ClassBuilder<Basket>& type) {
        type.name("test::Basket").extends<ManagedObject>();
        // The first alias is the name that gets written; the second has no effect on it.
        type.property("label", &Basket::label, {{"alias", "title"}, {"alias", "ignored"}});
        type.property("count", &Basket::count)
            .property("full", &Basket::full)
            .property("kind", &Basket::kind);
        type.property("place", &Basket::place).property("box", &Basket::box).property("age", &Basket::age);
        type.property("notes", &Basket::notes, {{"itemTagName", "note"}});
        type.property("fruits", &Basket::fruits, {{"itemType", "test::Fruit"}});
        // Optional, so a null is left out. Pointing it back at its own basket makes a cycle.
        type.property("extras", &Basket::extras).property("inner", &Basket::inner, {"optional"});
    }

    std::optional<std::string> label = "new";
    int count = 0;
    bool full = false;
    ClassRef kind;
    platform::Point place;
    platform::Rectangle box;
    TimeSpan age;
    std::vector<std::string> notes;
    List<Ref<Fruit>> fruits;
    StringMap<> extras;
    Ref<Basket> inner;
};

// Builds a new basket on each call, so a test may change it freely. The values differ from the
// defaults, and the label contains a character that XML must escape. Only inner stays null.
inline Ref<Basket> fullBasket() {
    const auto basket = make<Basket>();
    basket->label = "a<b";
    basket->count = -3;
    basket->full = true;
    basket->kind = classOf<Fruit>();
    basket->place = {3, 4.5};
    basket->box = {1, 2, 3, 4};
    basket->age = TimeSpan(250);
    basket->notes = {"n"};
    basket->fruits.add(make<Fruit>("lime")).last()->flavour = &Flavour::SOUR;
    basket->extras.add("k", Value::from(TimeSpan(2.5)));
    return basket;
}

/// Registers the aliases of all that the records hold.
class RecordTest : public testing::Test {
protected:
    RecordTest() {
        ObjectUtils::registerBuiltInAliases();
        ObjectUtils::registerAliases<List<>, StringMap<>, ManagedObject, Enum, TimeSpan, Flavour, Fruit,
                                     Basket>();
        SerialMetadataCache::registerTypes();
    }

    // Drops the cached metadata so that one test's entries do not reach the next.
    ~RecordTest() override { SerialMetadataCache::flush(); }
};

} // namespace brax::records
