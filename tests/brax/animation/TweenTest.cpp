/*
 * Drives tweens by hand and checks their values, their events and their text. Durations are given
 * in seconds while feed() takes milliseconds, so 500 fed into a two-second tween is a quarter of
 * the way. The same feed() serves single tweens and the list that PropTween builds.
 */
#include <gmock/gmock.h>

#include "brax/animation/PropTween.hpp"
#include "brax/sim/UpdateList.hpp"
#include "platform/display/Sprite.hpp"
#include "support/Errors.hpp"

namespace brax {
namespace {

void feed(IUpdateable& tween, double milliseconds) {
    TimeSpan dt(milliseconds);
    tween.update(dt);
}

TEST(ValueTween, FinishesOnlyBeyondItsDurationAndMayThenBeDropped) {
    Object owner;
    auto tween = make<ValueTween>(0, 10, 2);
    double finalValue = 0;
    tween->onFinished.addDelegate(&owner, [&](ValueTween* done) {
        finalValue = done->value();
        // This drops the test's reference while update() is still running, so the tween has to
        // outlast its own callback.
        tween = nullptr;
    });
    EXPECT_TRUE(std::isnan(tween->value()));

    feed(*tween, 500);
    EXPECT_EQ(tween->toString(), "Tween Playing [ val: 2.500 / 1.0, time: 0.500 / 2.000 ms]");
    // The time is now exactly the duration, which does not finish the tween yet; the next
    // millisecond does.
    feed(*tween, 1500);
    ASSERT_TRUE(tween);
    feed(*tween, 1);
    EXPECT_FALSE(tween);
    EXPECT_EQ(finalValue, 10);
}

TEST(ValueTween, LoopsAndTurnsBack) {
    Object owner;
    ValueTween tween(0, 1, 1, {}, true);
    int laps = 0;
    tween.onLoop.addDelegate(&owner, [&] { ++laps; });
    feed(tween, 1500);
    EXPECT_EQ(laps, 1);

    // One and a half laps leave the value at 0.5. Going from there to 0 in two seconds gives 0.25
    // after one.
    tween.reverse(2);
    feed(tween, 1000);
    EXPECT_EQ(tween.value(), 0.25);
    EXPECT_EQ(tests::errorOf([&] { tween.setDuration(-1); }),
              "Assertion failed. Duration cannot be negative");
}

TEST(ValueTween, ALongFrameWrapsALoopIntoItsDuration) {
    Object owner;
    ValueTween tween(0, 1, 1, {}, true);
    int laps = 0;
    tween.onLoop.addDelegate(&owner, [&] { ++laps; });
    // Three whole laps fit into this update, yet onLoop fires once for it, which is why two
    // updates make two laps below.
    feed(tween, 3250);
    EXPECT_EQ(tween.time(), 0.25);
    EXPECT_EQ(tween.value(), 0.25);
    feed(tween, 1000);
    EXPECT_EQ(tween.time(), 0.25);
    EXPECT_TRUE(tween.isPlaying());
    EXPECT_EQ(laps, 2);

    // A loop without duration has nothing to wrap into and must stay at time 0.
    ValueTween instant(0, 1, 0, {}, true);
    feed(instant, 500);
    EXPECT_EQ(instant.time(), 0);
}

TEST(PropTween, WritesTheNamedPropertiesOfItsTarget) {
    auto sprite = make<platform::Sprite>();
    const auto tweens = PropTween::buildTweens(sprite, {{"x", {100, 170}}, {"alpha", {1, 0}}}, 0.2);
    feed(*tweens, 100);
    EXPECT_DOUBLE_EQ(sprite->x(), 135);
    EXPECT_DOUBLE_EQ(sprite->alpha(), 0.5);

    // The tweens must reach their end without the test's reference to the sprite. The 300 ms fed
    // in total are cut to the duration of 0.2.
    sprite = nullptr;
    feed(*tweens, 200);
    EXPECT_EQ(tweens->iterator().back().as<PropTween>()->toString(),
              "Tween Stopped [ pos: 170.000 / 170, time: 0.200 / 0.200 sec]");
}

} // namespace
} // namespace brax
