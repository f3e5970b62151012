/*
 * Runs the list and map containers through short operations on small values and compares the
 * result as text or as an ordered set of items. The list cases cover changes in place, new lists
 * made from old ones, empty and fixed lists, searching, walking, random draws, sorting and
 * cloning. The map cases cover collisions, key order, the lock and keys compared by identity.
 * ListTest and MapTest are two names for one fixture, so a change to RecordTest reaches both
 * groups.
 */
#include <gmock/gmock.h>

#include "brax/content/Records.hpp"
#include "brax/struct/ObjectMap.hpp"
#include "platform/data/Array.hpp"
#include "platform/data/Errors.hpp"
#include "platform/data/Random.hpp"
#include "support/Errors.hpp"

namespace brax::records {
namespace {

using platform::RangeError;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using tests::errorOf;
using ListTest = RecordTest;
using MapTest = RecordTest;

TEST_F(ListTest, ChangesItsItemsInPlace) {
    using Ints = List<int>;
    // Each row starts from 1,2,3. A position past the end is brought back to it, so insertAt(9, 7)
    // appends, while replaceAt(5, 7) first fills the gap with zeros. When the item sought is
    // missing, insertBefore goes to the end and insertAfter to the front. The swap takes items
    // rather than positions: reversing gives 3,2,1, and swapping 3 with 2 gives 2,3,1. Sorting
    // without a comparison goes by text, which puts 10 before 2.
    const std::pair<void (*)(Ints&), const char*> cases[] = {
        {[](Ints& l) { l.addFront(0).add(4); }, "0,1,2,3,4"},
        {[](Ints& l) { l.insertAt(9, 7); }, "1,2,3,7"},
        {[](Ints& l) { l.insertBefore(2, 7), l.insertAfter(2, 8); }, "1,7,2,8,3"},
        {[](Ints& l) { l.insertBefore(9, 7), l.insertAfter(9, 8); }, "8,1,2,3,7"},
        {[](Ints& l) { l.remove(9), l.replace(9, 0), l.removeAt(3); }, "1,2,3"},
        {[](Ints& l) { l.add(1).remove(1), l.replace(3, 7); }, "2,7,1"},
        {[](Ints& l) { l.replaceAt(5, 7); }, "1,2,3,0,0,7"},
        {[](Ints& l) { l.resize(1), l.resize(2); }, "1,0"},
        {[](Ints& l) { l.append(l).append(VectorList<int>{7}); }, "1,2,3,1,2,3,7"},
        {[](Ints& l) { l.rotateLeft(4); }, "2,3,1"},
        {[](Ints& l) { l.rotateRight(1); }, "3,1,2"},
        {[](Ints& l) { l.reverse().swap(3, 2); }, "2,3,1"},
        {[](Ints& l) { l.add(10).sort(); }, "1,10,2,3"},
        {[](Ints& l) { l.add(10).sort([](int a, int b) { return b - a; }); }, "10,3,2,1"},
        {[](Ints& l) { l.lock(), l.clear().rotateLeft(1); }, ""},
    };
    for (const auto& [change, expected] : cases) {
        // A fresh list for each row keeps one change from leaking into the next.
        Ints list{1, 2, 3};
        change(list);
        EXPECT_EQ(list.toString(), expected);
    }
}

TEST_F(ListTest, MakesNewLists) {
    const List<int> list(classOf<int>(), {1, 2, 2, 3});
    EXPECT_THAT(list.slice(2), ElementsAre(2, 3));
    EXPECT_TRUE(list.slice(3, 2).isEmpty());
    // The callback gets the item and its position: the 1 is kept for its position 0, both 2s for
    // their value.
    EXPECT_THAT(list.select([](int n, std::size_t i) { return n == 2 || i == 0; }), ElementsAre(1, 2, 2));
    EXPECT_THAT(list.map([](int n) { return n == 2; }), ElementsAre(false, true, true, false));
    EXPECT_THAT(list.difference({2}), ElementsAre(1, 3));
    // The result follows the order of the list, not of the argument, and holds the doubled 2 once.
    EXPECT_THAT(list.intersect({4, 3, 2}), ElementsAre(2, 3));
    EXPECT_THAT(list.union_({4, 3, 4}), ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(list.containsSubset({3, 1}) && list.containsSubset({}) && !list.containsSubset({1, 4}));

    // Whether the item type survives depends on the method and the class: slice keeps it on a List
    // but drops it on a VectorList, where getRandomSubset keeps it.
    EXPECT_TRUE(list.slice().itemType() == classOf<int>());
    EXPECT_FALSE(list.union_({}).itemType());
    EXPECT_FALSE(VectorList<int>(classOf<int>()).slice().itemType());
    EXPECT_TRUE(VectorList<int>(classOf<int>()).getRandomSubset(1).itemType());
}

TEST_F(ListTest, AListGivesNoItemWhereAVectorListFails) {
    List<Ref<Fruit>> list;
    // On an empty List of references each of these calls gives a null reference, so the whole
    // chain is false.
    EXPECT_FALSE(list.first() || list.last() || list.pop() || list.popFront() || list.getRandom() ||
                 list.getAt(0));
    EXPECT_TRUE(list.isEmpty());
    // A List grows to reach a position past its end, but a negative one is still refused.
    EXPECT_THROW(list.replaceAt(-1, nullptr), RangeError);

    VectorList<double> vector;
    EXPECT_EQ(errorOf([&] { vector.last(); }), "Assertion failed. List is empty");
    EXPECT_THROW(vector.getRandom(), RangeError);
    EXPECT_THROW(vector.replaceAt(0, 1), RangeError);

    // A fixed list of two starts as 0,0 and lets its items be replaced, but not its length
    // changed. What append returns accepts a further add, so it is a new list that is not fixed.
    VectorList<double> fixed({}, 2, true);
    fixed.replaceAt(1, 2.5);
    EXPECT_THROW(fixed.add(1), RangeError);
    EXPECT_THROW(fixed.clear(), RangeError);
    EXPECT_THROW(fixed.removeAt(0), RangeError);
    EXPECT_THAT(fixed.append({7}).add(8), ElementsAre(0, 2.5, 7, 8));
}

TEST_F(ListTest, SearchesStrictlyAndFindsLinksByTheirTarget) {
    // The text "1" is not the number 1, so the search passes over position 0, yet 1 and 1.0 count
    // as the same number.
    const List<> mixed{"1", nullptr, 1};
    EXPECT_EQ(mixed.indexOf(1.0), 2);
    EXPECT_EQ(mixed.toString(), "1,,1");

    auto fig = make<Fruit>("fig");
    // Nothing else holds the first fruit, so its link is already dead when the search passes it on
    // the way to fig.
    List<Weak<Fruit>> watchers{make<Fruit>("gone"), fig};
    EXPECT_EQ(watchers.indexOf(fig), 1);
    EXPECT_TRUE(watchers.remove(fig.get()));
    EXPECT_FALSE(watchers.contains(make<Fruit>("fig")));
}

TEST_F(ListTest, AWalkSeesChangesAndStaysInBounds) {
    List<int> list{1, 2};
    std::string seen;
    for (const int n : list) {
        seen += std::to_string(n);
        // Appending a hundred items during the walk forces it to cope with moved storage, and
        // clearing at the first 3 must end it. A walk with a length or pointer taken at the start
        // would read past the items.
        if (n == 1) list.append(std::vector(100, 3));
        if (n == 3) list.clear();
    }
    EXPECT_EQ(seen, "123");
}

TEST_F(ListTest, RandomOperationsLoseAndInventNothing) {
    platform::Random::seed(1);
    List<int> list{1, 2, 3, 4, 5, 6};
    // Without repeats a subset cannot outgrow its list, so asking for 9 gives all 6 items. With
    // repeats allowed the full 9 come back.
    EXPECT_THAT(list.getRandomSubset(9), UnorderedElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(list.getRandomSubset(9, true).count(), 9U);
    EXPECT_NE(list.shuffle().toString(), "1,2,3,4,5,6");
    EXPECT_EQ(list.sort().toString(), "1,2,3,4,5,6");
}

TEST_F(ListTest, AShuffleGivesEveryOrderAlike) {
    // Each of the six orders should come 1000 times in 6000; a draw that favours the middle positions gives
    // two of them 1500 times and the rest 750. The bound lies 3.5 standard deviations out.
    platform::Random::seed(7);
    std::map<std::string, int> seen;
    for (int run = 0; run < 6000; ++run) ++seen[List<int>{1, 2, 3}.shuffle().toString()];
    // An order that never came up has no entry, so the loop below could not notice its absence.
    EXPECT_EQ(seen.size(), 6U);
    for (const auto& [order, times] : seen) {
        EXPECT_GT(times, 900) << order;
        EXPECT_LT(times, 1100) << order;
    }
}

TEST_F(ListTest, SortsOnFieldsAndBuildsMaps) {
    const auto item = [](int depth, const char* id) { return Value::object({{"depth", depth}, {"id", id}}); };
    List<> list{item(9, "B"), item(9, "a"), item(10, "c")};
    // Compared as numbers, 10 comes before 9 in descending order; as text it would come last. The
    // two items of depth 9 are then ordered by id without regard to case, which puts a before B.
    list.sortOn({{"depth", SortField::DESCENDING | SortField::NUMERIC}, {"id", SortField::CASE_INSENSITIVE}});
    EXPECT_EQ(list.buildMap<StringMap<>>("id").keys().toString(), "c,a,B");
    EXPECT_EQ(errorOf([&] { list.buildMap<StringMap<>>("depth"); }), "Map collision detected: 9");
}

TEST_F(ListTest, ADeepCloneHasItemsOfItsOwn) {
    List<Ref<Fruit>> list{make<Fruit>("fig"), nullptr};
    // A plain clone shares its items with the list, while a deep one makes new ones with equal
    // contents and passes over the null item.
    EXPECT_EQ(list.clone().first(), list.first());
    EXPECT_NE(list.cloneDeep().first(), list.first());
    EXPECT_EQ(list.cloneDeep().first()->name, "fig");
    list.dispose();
    EXPECT_EQ(errorOf([&] { list.dispose(); }), "Tried to dispose twice.");
}

TEST_F(MapTest, ThePolicyDecidesACollision) {
    StringMap<> map;
    map.add("k", 1);
    EXPECT_EQ(errorOf([&] { map.add("k", 2); }), "Map collision detected: k");
    // DISCARD keeps the 1 already there, so the 3 never appears. ADD then gathers old and new
    // values into one list.
    map.add("k", 3, MapCollision::DISCARD);
    map.add("k", 4, MapCollision::ADD);
    map.add("k", 5, *MapCollision::lookup("add"));
    EXPECT_EQ(map.getValue("k").toString(), "1,4,5");
    map.add("k", 6, MapCollision::OVERWRITE);
    EXPECT_EQ(map.toString(), "{k => 6\n}");
}

TEST_F(MapTest, KeepsItsOrderThroughRemovalsAndOnlyClearHeedsTheLock) {
    auto map = StringMap<int>::fromObject(Value::object({{"c", 1}, {"a", 2}, {"b", 3}}));
    map.lock();
    EXPECT_EQ(map.remove("c"), 1);
    EXPECT_EQ(map.remove("c"), 0);
    // The removed key returns at the end, while setting b keeps its place: a, b, c with 2, 5, 4.
    map.setValue("c", 4);
    map.setValue("b", 5);
    EXPECT_EQ(errorOf([&] { map.clear(); }), "Assertion failed. Cannot modify locked map.");
    EXPECT_THAT(map.keys(), ElementsAre("a", "b", "c"));
    EXPECT_THAT(map.values(), ElementsAre(2, 5, 4));
    // The lock is not carried over to a clone.
    EXPECT_NO_THROW(map.clone().clear());
}

TEST_F(MapTest, AnObjectMapGoesByIdentityAndSearchesValuesLoosely) {
    const Value key = make<Fruit>();
    ObjectMap<> map;
    map.add(key, "1");
    map.add("null", nullptr);
    map.add(2, List<int>{7}.toValue());
    EXPECT_FALSE(map.containsKey(make<Fruit>()) || map.containsKey("null") || map.containsKey("2"));
    // Keys go by identity, but the search by value is loose: the number 1 finds the text "1".
    EXPECT_TRUE(map.keyOf(1) == key);
    EXPECT_EQ(errorOf([&] { map.merge(map); }), "Map collision detected");

    const ObjectMap<> deep = map.cloneDeep();
    // The deep clone holds a list of its own under the key 2.
    EXPECT_FALSE(deep.getValue(2) == map.getValue(2));
    EXPECT_EQ(deep.toString(), "ObjectMap{Fruit:1,null:null,2:7}");

    StringMap<> byText;
    byText.merge(map);
    EXPECT_TRUE(byText.containsKey("null") && byText.containsKey("2"));
}

} // namespace
} // namespace brax::records
