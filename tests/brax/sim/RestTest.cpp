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

struct Watcher : Object, IUpdateable {
    explicit Watcher(std::function<void(TimeSpan&)> onUpdate) : onUpdate(std::move(onUpdate)) {}
    void update(TimeSpan& dt) override { onUpdate(dt); }

    std::function<void(TimeSpan&)> onUpdate;
};

struct Played {
    /// When each clip entered which label.
    std::string labels;
    std::uint64_t frames = 0;
};

/// Three seconds of two looping clips of the art on a root clock: one at 10 frames a second, and one at 6
/// that is updated twice in each update of the clock. Unless a listener that says nothing keeps the loop
/// awake, it may rest between the steps that show or report something.
Played playTwoClips(const std::string& art, bool keepAwake) {
    tests::TestRuntime loop;
    registerArtClasses();
    Played run;
    const auto clip = [&](double fps, const char* name) {
        const auto made = tests::makeArt<AnimatedClip>("Clip", art);
        made->setFps(fps);
        made->onEnterLabel.addDelegate(&loop, [&run, name](AnimatedClip*, const std::string& label) {
            run.labels += fmt::format("{}:{}{} ", platform::getTimer(), name, label);
        });
        loop.stage.addChild(made);
        return made;
    };
    const auto slow = clip(10, "s");
    const auto doubled = clip(6, "d");
    const auto watcher = make<Watcher>([&](TimeSpan& dt) {
        slow->update(dt);
        doubled->update(dt);
        doubled->update(dt);
    });
    const auto clock = make<EnterFrameClock>(&loop.stage, 1000, true);
    clock->addObject(watcher.get());
    clock->start();
    if (keepAwake) loop.stage.addEventListener(platform::Event::ENTER_FRAME, &loop, [] {});
    loop.host.runFor(3000);
    run.frames = loop.runtime.frameCount();
    return run;
}

TEST(Rest, ClipsStepAtTheirSpeedWhileTheLoopSleepsBetweenTheStepsThatShowOrReportSomething) {
    const std::string labelled = R"(<symbol name="Clip" class="AnimatedClip" frames="4">
        <label name="a" frame="1"/><label name="b" frame="2"/><label name="c" frame="3"/><label name="d" frame="4"/>
        </symbol>)";
    const Played awake = playTwoClips(labelled, true);
    const Played resting = playTwoClips(labelled, false);
    EXPECT_EQ(awake.frames, 180);
    EXPECT_THAT(awake.labels,
                testing::StartsWith("100:sb 100:db 183:dc 200:sc 266:dd 300:sd 350:da 400:sa "));
    EXPECT_EQ(resting.labels, awake.labels);
    // Ten steps a second and twelve, some on the same frame, and a few frames that wake early.
    EXPECT_LE(resting.frames, awake.frames / 2);

    // Here only every fourth step reports, and only those wake the loop.
    const std::string quiet = R"(<symbol name="Clip" class="AnimatedClip" frames="8">
        <label name="a" frame="1"/><label name="b" frame="5"/></symbol>)";
    const Played quietAwake = playTwoClips(quiet, true);
    const Played quietResting = playTwoClips(quiet, false);
    EXPECT_EQ(quietResting.labels, quietAwake.labels);
    EXPECT_LE(quietResting.frames, quietAwake.frames / 6);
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
