#include <gmock/gmock.h>

#include "brax/ArtClasses.hpp"
#include "brax/animation/AnimatedClip.hpp"
#include "brax/animation/ValueTween.hpp"
#include "brax/sim/EnterFrameClock.hpp"
#include "platform/runtime/Timer.hpp"
#include "support/Art.hpp"
#include "support/TestRuntime.hpp"

namespace brax {
namespace {

struct Probe : Object, IUpdateable {
    explicit Probe(std::function<void(TimeSpan&)> onUpdate) : onUpdate(std::move(onUpdate)) {}
    void update(TimeSpan& dt) override { onUpdate(dt); }

    std::function<void(TimeSpan&)> onUpdate;
};

struct Played {
    /// When each clip arrived on which frame.
    std::string steps;
    std::uint64_t frames = 0;
};

/// Three seconds of two looping clips on a root clock: one at 10 frames a second, and one at 6 that is
/// updated twice in each update of the clock. Unless the loop is kept awake by a listener that says nothing,
/// it may rest between their steps.
Played play(bool keepAwake) {
    tests::TestRuntime loop;
    registerArtClasses();
    const auto clip = [&](double fps) {
        const auto made =
            tests::makeArt<AnimatedClip>("Clip", R"(<symbol name="Clip" class="AnimatedClip" frames="4"/>)");
        made->setFps(fps);
        loop.stage.addChild(made);
        return made;
    };
    const auto slow = clip(10);
    const auto doubled = clip(6);
    Played run;
    const auto probe = make<Probe>([&](TimeSpan& dt) {
        const int slowBefore = slow->currentFrame();
        const int doubledBefore = doubled->currentFrame();
        slow->update(dt);
        doubled->update(dt);
        doubled->update(dt);
        if (slow->currentFrame() != slowBefore || doubled->currentFrame() != doubledBefore)
            run.steps +=
                fmt::format("{}:{}{} ", platform::getTimer(), slow->currentFrame(), doubled->currentFrame());
    });
    const auto clock = make<EnterFrameClock>(&loop.stage, 1000, true);
    clock->addObject(probe.get());
    clock->start();
    if (keepAwake) loop.stage.addEventListener(platform::Event::ENTER_FRAME, &loop, [] {});
    loop.host.runFor(3000);
    run.frames = loop.runtime.frameCount();
    return run;
}

TEST(Rest, ClipsStepOnTheSameFramesWhileTheLoopSleepsBetweenTheirSteps) {
    const Played awake = play(true);
    const Played resting = play(false);
    EXPECT_EQ(awake.frames, 180);
    EXPECT_THAT(awake.steps, testing::StartsWith("100:22 183:23 200:33 266:34 300:44 350:41 "));
    EXPECT_EQ(resting.steps, awake.steps);
    // Ten steps a second and twelve, some on the same frame, and a few frames that wake early.
    EXPECT_LE(resting.frames, awake.frames / 2);
}

TEST(Rest, ATweenKeepsTheLoopAwakeUntilItEnds) {
    tests::TestRuntime loop;
    const auto tween = make<ValueTween>(0, 1, 0.5);
    const auto clock = make<EnterFrameClock>(&loop.stage, 1000, true);
    clock->addObject(tween.get());
    clock->start();
    tween->rewind();
    loop.host.runFor(1000);
    EXPECT_EQ(tween->value(), 1);
    EXPECT_GE(loop.runtime.frameCount(), 30);
    EXPECT_LE(loop.runtime.frameCount(), 32);
}

} // namespace
} // namespace brax
