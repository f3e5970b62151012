#include <gmock/gmock.h>

#include "brax/ArtClasses.hpp"
#include "brax/animation/AnimatedClip.hpp"
#include "brax/animation/ValueTween.hpp"
#include "brax/sim/EnterFrameClock.hpp"
#include "brax/ui/GuiControl.hpp"
#include "platform/art/ArtClasses.hpp"
#include "platform/display/Shape.hpp"
#include "platform/input/MouseEvent.hpp"
#include "platform/runtime/Runtime.hpp"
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

/// A clip of eight frames at 10 a second, labelled on its first and fifth, on a root clock whose update then
/// runs `afterClip`; unless `keepAwake`, the loop may rest. It reports when it entered which label.
struct ClipOnAClock {
    ClipOnAClock(bool keepAwake, std::function<void()> afterClip) : afterClip(std::move(afterClip)) {
        registerArtClasses();
        clip = tests::makeArt<AnimatedClip>("Clip", R"(<symbol name="Clip" class="AnimatedClip" frames="8">
            <label name="a" frame="1"/><label name="b" frame="5"/></symbol>)");
        clip->setFps(10);
        clip->stop();
        clip->addChild(make<platform::Shape>(platform::Rectangle{0, 0, 100, 100}));
        clip->onEnterLabel.addDelegate(&loop, [this](AnimatedClip*, const std::string& label) {
            labels += fmt::format("{}:{} ", platform::getTimer(), label);
        });
        loop.stage.addChild(clip);
        // The list updates its last member first.
        clock->addObject(make<Watcher>([this](TimeSpan&) { this->afterClip(); }));
        clock->addObject(make<Watcher>([this](TimeSpan& dt) { clip->update(dt); }));
        clock->start();
        if (keepAwake) loop.stage.addEventListener(platform::Event::ENTER_FRAME, &loop, [] {});
    }

    tests::TestRuntime loop;
    Ref<AnimatedClip> clip;
    std::string labels;
    std::function<void()> afterClip;
    Ref<EnterFrameClock> clock = make<EnterFrameClock>(&loop.stage, 1000, true);
};

TEST(Rest, AClipThatStartsOrJumpsAfterTheClocksUpdateStepsAtItsSpeed) {
    // The pointer rests where a task then brings the clip, and the roll-over that the frame sends starts it.
    const auto rollOver = [](bool keepAwake) {
        ClipOnAClock run(keepAwake, [] {});
        run.clip->setX(500);
        run.clip->addEventListener(platform::MouseEvent::ROLL_OVER, &run.loop,
                                   [&] { run.clip->playFrom(2); });
        run.loop.host.movePointer({50, 50});
        run.loop.runtime.postAfter(1000, &run.loop, [&] { run.clip->setX(0); });
        run.loop.host.runFor(2000);
        return run.labels;
    };
    EXPECT_EQ(rollOver(true), "1000:a 1300:b 1700:a ");
    EXPECT_EQ(rollOver(false), rollOver(true));

    // A playing clip is sent elsewhere after its own update: it is one step from its label then.
    const auto restart = [](bool keepAwake) {
        int updates = 0;
        ClipOnAClock* run = nullptr;
        ClipOnAClock made(keepAwake, [&] {
            if (++updates == 30) run->clip->playFrom(4);
        });
        run = &made;
        made.clip->play();
        made.loop.host.runFor(1500);
        return made.labels;
    };
    EXPECT_EQ(restart(true), "100:a 400:b 500:a 600:b 1000:a 1400:b ");
    EXPECT_EQ(restart(false), restart(true));
}

/// A control that moves on at every update after its base's, which says that it waits, without a word of its
/// own.
class Drifter : public GuiControl {
public:
    void update(TimeSpan& dt) override {
        GuiControl::update(dt);
        setX(x() + 1);
    }
};

TEST(Rest, WhatMovesOnWithoutAWordIsUpdatedAtEveryFrameAndWhatWaitsSaysSo) {
    tests::TestRuntime loop;
    registerArtClasses();
    platform::ArtClasses::add<Drifter>();
    int updates = 0;
    const auto clock = make<EnterFrameClock>(&loop.stage, 1000, true);
    clock->start();
    // A member that says nothing, and a control that moves more than its clip's steps.
    clock->addObject(make<Watcher>([&](TimeSpan&) { ++updates; }));
    loop.host.runFor(1000);
    EXPECT_EQ(updates, 60);
    clock->clear();
    const auto drifter = tests::makeArt<Drifter>("Drifter", R"(<symbol name="Drifter" class="Drifter"/>)");
    loop.stage.addChild(drifter);
    clock->addObject(drifter);
    loop.host.runFor(1000);
    EXPECT_EQ(drifter->x(), 60);

    // What waits for an event, a stopped clip, an empty list, a stopped clock, lets the loop rest.
    clock->clear();
    const auto stopped = make<AnimatedClip>();
    loop.stage.addChild(stopped);
    stopped->stop();
    clock->addObject(make<Watcher>([&](TimeSpan& dt) {
        ++updates;
        stopped->update(dt);
    }));
    clock->addObject(make<UpdateList>());
    clock->addObject(make<Clock>());
    updates = 0;
    loop.host.runFor(1000);
    EXPECT_LE(updates, 1000 / platform::Runtime::LONGEST_REST_MS + 1);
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
