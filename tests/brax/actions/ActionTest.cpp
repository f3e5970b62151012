/*
 * Checks who is called in a pass of an `Action` when a delegate changes the subscriptions, ends an
 * owner or ends the action itself while the pass runs. A delegate made by `subscribe` adds its
 * letter to `calls` before it does anything else, so the string that `pass` returns shows who was
 * called and in what order.
 */
#include "brax/actions/Action.hpp"

#include <gmock/gmock.h>

#include "support/LogRecorder.hpp"

namespace brax {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class ActionTest : public testing::Test {
protected:
    /// Subscribes a delegate that notes its letter and then does something.
    void subscribe(
        Object& owner, char letter, std::function<void()> then = [] {}) {
        action->addDelegate(&owner, [=, this] {
            calls += letter;
            then();
        });
    }

    std::string pass() {
        action->trigger();
        return std::exchange(calls, "");
    }

    // On the heap, so that a delegate can destroy it in the middle of a pass.
    std::unique_ptr<Action<>> action = std::make_unique<Action<>>();
    Object a, b, c, d;
    std::string calls;
};

TEST_F(ActionTest, EveryDelegateGetsTheArguments) {
    Action<std::string> onWord;
    EXPECT_FALSE(onWord.trigger("none"));
    for (Object* owner : {&a, &b}) onWord.addDelegate(owner, [this](std::string word) { calls += word; });
    EXPECT_TRUE(onWord.trigger("hi"));
    EXPECT_EQ(calls, "hihi");
}

TEST_F(ActionTest, ASecondDelegateOfAnOwnerReplacesTheFirstWithAWarning) {
    tests::LogRecorder log;
    action->dump();
    subscribe(a, 'a');
    subscribe(a, 'A');
    action->removeDelegate(&b);
    action->dump();
    EXPECT_EQ(pass(), "A");
    EXPECT_THAT(log.lines, ElementsAre("0 Action null Registered Object: None",
                                       StartsWith("2 [ACTION] Delegate already added to null\n  at "),
                                       "0 Action null Registered Object:[object Object] "));
    EXPECT_EQ(Action<>("Screen.onExiting").toString(), "[ Action: Screen.onExiting]");
}

TEST_F(ActionTest, APassSkipsTheRemovedAndTheAddedAndCallsTheReplacedInItsNewForm) {
    subscribe(a, 'a', [this] {
        action->removeDelegate(&a);
        action->removeDelegate(&b);
        subscribe(c, 'C');
        subscribe(d, 'd');
    });
    subscribe(b, 'b');
    subscribe(c, 'c');
    // `b` is removed before its turn, `c` keeps its place but has the new function, and `d` waits
    // for the next pass.
    EXPECT_EQ(pass(), "aC");
    EXPECT_EQ(pass(), "Cd");
}

TEST_F(ActionTest, ADelegateMayTriggerDisposeOrDestroyTheAction) {
    subscribe(a, 'a', [this] { calls == "a" && action->trigger(); });
    subscribe(b, 'b');
    // The outer `a` starts a nested pass: its `a` makes "aa" and, as that is no longer "a", goes
    // no deeper; its `b` makes "aab", and the outer `b` ends with "aabb".
    EXPECT_EQ(pass(), "aabb");

    subscribe(a, 'a', [this] { action->dispose(); });
    EXPECT_EQ(pass(), "a");
    EXPECT_FALSE(action->hasDelegates());

    subscribe(a, 'a', [this] { action.reset(); });
    subscribe(b, 'b');
    EXPECT_EQ(pass(), "a");
}

TEST_F(ActionTest, ADelegateEndsWithItsOwnerEvenDuringItsOwnCall) {
    auto shared = make<Object>();
    auto unshared = std::make_unique<Object>();
    subscribe(*shared, 's', [&] { shared.reset(); });
    subscribe(*unshared, 'u', [&] {
        unshared.reset();
        // Both owners have ended by now, so the nested pass calls nobody and the result stays
        // "su".
        action->trigger();
    });
    EXPECT_EQ(pass(), "su");
    EXPECT_FALSE(action->hasDelegates());
}

TEST_F(ActionTest, AnErrorEndsThePassAndLeavesTheActionUsable) {
    subscribe(a, 'a', [] { throw Error("stop"); });
    subscribe(b, 'b');
    EXPECT_THROW(action->trigger(), Error);
    action->removeDelegate(&a);
    // The "a" is left from the pass that threw, which never got to empty `calls`; this pass adds
    // just the "b".
    EXPECT_EQ(pass(), "ab");
}

} // namespace
} // namespace brax
