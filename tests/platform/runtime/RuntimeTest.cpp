/*
 * Runs the frame loop under a test host whose clock the tests move themselves, so that times can
 * be compared as exact milliseconds. A test registers listeners, tasks or timers on the fixture's
 * runtime and stage, lets the host run, stall or send input, and then checks what was logged and
 * when. Most use the fixture; those that need a loop to begin or end midway build a `TestRuntime`
 * in a block of their own. What a callback writes to is a local of the test, so it has to outlive
 * the running of the loop.
 */
#include <gmock/gmock.h>

#include "platform/audio/Sound.hpp"
#include "platform/core/Parking.hpp"
#include "platform/input/Keyboard.hpp"
#include "platform/input/KeyboardEvent.hpp"
#include "platform/runtime/Easing.hpp"
#include "platform/runtime/Timer.hpp"
#include "support/Art.hpp"
#include "support/Errors.hpp"
#include "support/Sounds.hpp"
#include "support/TestRuntime.hpp"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Loop = tests::RuntimeTest;

// Ten minutes show that the frame time is not rounded to whole milliseconds: steps of 16 ms would
// give 37,500 frames and steps of 17 ms about 35,294, not 36,000. The stall then covers 300 frame
// times, yet a run of no length adds a single frame.
TEST_F(Loop, RunsSixtyFramesASecondAndDropsThoseThatAStallMissed) {
    int frames = 0;
    stage.addEventListener(Event::ENTER_FRAME, this, [&] { ++frames; });
    host.runFor(600'000);
    EXPECT_EQ(frames, 36'000);
    EXPECT_EQ(getTimer(), 600'000);

    host.stall(5000);
    host.runFor(0);
    EXPECT_EQ(frames, 36'001);
}

// The first frame falls at 16.67 ms, told as 16, and asks for rest until 216, and so on up to 816;
// the next would be at 1016, after the run has ended.
TEST_F(Loop, AtRestItSleepsUntilTheFrameThatIsAskedForAndTakesInputAtOnce) {
    std::string log;
    bool isMoving = false;
    stage.addEventListener(Event::ENTER_FRAME, this, [&] {
        log += std::to_string(getTimer()) + " ";
        // The request holds for one frame, so the listener repeats it in each frame; once the key
        // has set `isMoving` it stops asking, and the loop is back at the frame rate.
        if (!isMoving) runtime.restUntil(getTimer() + 200.0);
    });
    stage.addEventListener(KeyboardEvent::KEY_DOWN, this, [&] {
        log += "key ";
        isMoving = true;
    });
    host.runFor(1000);
    EXPECT_EQ(log, "16 216 416 616 816 ");
    // Five frames ran, so at most one further turn is allowed. A loop that kept waking during its
    // rest would produce the right log and still fail here.
    EXPECT_LE(runtime.turnCount(), 6);

    // The frame that was put off comes first, with its own time; the key's frame follows at the frame rate.
    host.pressKey(Keyboard::SPACE);
    host.runFor(40);
    EXPECT_EQ(log, "16 216 416 616 816 1000 key 1016 1033 ");
}

// The request for a rest of 1e9 ms is cut to `LONGEST_REST_MS`, which is why frames still come
// during the first two seconds.
TEST_F(Loop, AtRestAListenerThatSaysNothingOrTheEndOfASoundStillHasItsFrame) {
    int frames = 0;
    stage.addEventListener(Event::ENTER_FRAME, this, [&] {
        ++frames;
        runtime.restUntil(getTimer() + 1e9);
    });
    host.runFor(2000);
    EXPECT_EQ(frames, 2000 / Runtime::LONGEST_REST_MS);

    double toldAt = 0;
    const auto channel = Sound("tone", tests::toneFile(100)).play();
    channel->addEventListener(Event::SOUND_COMPLETE, this, [&] { toldAt = runtime.now(); });
    host.runFor(400);
    // The sound starts at 2000 and its file is made with a length of 100, so its end is due at
    // 2100. The listener must hear of it within one frame time, although the frame listener keeps
    // asking for a far longer rest.
    EXPECT_GE(toldAt, 2100);
    EXPECT_LE(toldAt, 2100 + Runtime::FRAME_MS);

    // A second frame listener that asks for no rest outweighs the one that does: the next second
    // has all 60 frames.
    runtime.handle([&] {
        const auto sprite = make<Sprite>();
        stage.addChild(sprite);
        sprite->addEventListener(Event::ENTER_FRAME, this, [] {});
    });
    frames = 0;
    host.runFor(1000);
    EXPECT_EQ(frames, 60);
}

/// A key during a rest starts a plain clip of 20 frames that stops on its fifth, and its handler takes 150
/// ms, as building a screen does; a second key quits. Gives when the stop ran and where the clip stands,
/// whether the loop still rested right after the first key, and how many frames ran after the quit, whose
/// handler is as slow.
struct SlowKey {
    std::string stops;
    int frame = 0;
    bool restsAfterKey = false;
    int framesAfterQuit = 0;
};

// Plays the same scene with or without rests, so that the caller can compare the two. `seen` and
// `hasQuit` stand outside the block because the loop's callbacks write to them and the loop ends
// with the block; the result is read after that, so a frame run while the loop closes down is
// counted too.
SlowKey pressASlowKey(bool mayRest) {
    SlowKey seen;
    bool hasQuit = false;
    {
        tests::TestRuntime loop;
        const auto clip = tests::makeArt("Clip", R"(<symbol name="Clip" frames="20"/>)");
        clip->stop();
        clip->addFrameScript(5, [&] {
            clip->stop();
            seen.stops += std::to_string(getTimer()) + " ";
        });
        loop.stage.addChild(clip);
        loop.stage.addEventListener(Event::ENTER_FRAME, &loop, [&] {
            if (hasQuit) ++seen.framesAfterQuit;
            if (mayRest) loop.runtime.restUntil(getTimer() + 200.0);
        });
        // Pictures shown after the quit count as well as frame events, so a frame that merely
        // draws is also noticed.
        loop.host.onPresent = [&] { seen.framesAfterQuit += hasQuit; };
        loop.stage.addEventListener(KeyboardEvent::KEY_DOWN, &loop, [&](const KeyboardEvent& key) {
            if (key.keyCode == 'Q') {
                loop.runtime.quit();
                hasQuit = true;
            } else {
                clip->play();
            }
            // The clock moves on inside the handler, after `play` or `quit` has taken effect, so
            // the frames that follow find themselves 150 ms late.
            loop.host.stall(150);
        });
        loop.host.runFor(1000);
        loop.host.pressKey(Keyboard::SPACE);
        seen.restsAfterKey = loop.runtime.isResting();
        loop.host.runFor(500);
        seen.frame = clip->currentFrame();
        loop.host.pressKey('Q');
    }
    return seen;
}

TEST(LoopAfterARest, TheFrameAfterASlowHandlerRunsEveryActionAndNoneRunsAfterTheQuit) {
    const SlowKey awake = pressASlowKey(false);
    const SlowKey resting = pressASlowKey(true);
    // The key comes at 1000 and its handler ends at 1150. From frame 1 to frame 5 takes four
    // steps, at 1150, 1166, 1183 and 1200, so the stalled time is not made up by skipping through
    // the clip.
    EXPECT_EQ(awake.stops, "1200 ");
    EXPECT_EQ(awake.frame, 5);
    EXPECT_EQ(resting.stops, awake.stops);
    EXPECT_EQ(resting.frame, 5);
    EXPECT_FALSE(resting.restsAfterKey);
    EXPECT_EQ(awake.framesAfterQuit, 0);
    EXPECT_EQ(resting.framesAfterQuit, 0);
}

TEST_F(Loop, TasksRunInOrderAndEndWithTheirOwner) {
    std::string order;
    auto gone = make<Object>();
    // Posted first but due at 5 ms, so it comes after both plain tasks, including the one that is
    // posted from within a task.
    runtime.postAfter(5, this, [&] { order += "c"; });
    runtime.post(this, [&] {
        order += "a";
        runtime.post(this, [&] { order += "b"; });
        // The owner goes after its task has been queued but before that task's turn, so the "!"
        // must be dropped.
        gone.reset();
    });
    runtime.post(gone.get(), [&] { order += "!"; });
    EXPECT_EQ(order, "");
    host.runFor(5);
    EXPECT_EQ(order, "abc");
}

TEST_F(Loop, AnErrorIsReportedAndCostsOnlyItsOwnHandler) {
    auto broken = make<Sprite>();
    auto sound = make<Sprite>();
    int frames = 0;
    broken->addEventListener(Event::ENTER_FRAME, this, [] { throw Error("frame"); });
    sound->addEventListener(Event::ENTER_FRAME, this, [&] { ++frames; });
    runtime.post(this, [] { throw std::out_of_range("task"); });

    // The posted task comes before the first frame. The throwing listener stays registered and
    // throws again in the second frame, and the counter registered after it still hears both.
    EXPECT_THAT(uncaughtErrorsOf([&] { host.runFrames(2); }), ElementsAre("task", "frame", "frame"));
    EXPECT_EQ(frames, 2);
}

TEST_F(Loop, WhatIsParkedLivesUntilTheOutermostEventIsOver) {
    auto object = make<Object>();
    const Weak<Object> watch = object;
    runtime.handle([&] {
        // The inner call ends first and must not free the object. `retire` has to take the
        // reference out of `object`, since that variable is still in scope when the last line
        // expects the object to be gone.
        runtime.handle([&] { retire(object); });
        EXPECT_FALSE(watch.expired());
    });
    EXPECT_TRUE(watch.expired());
}

TEST_F(Loop, TimersTickOnTimeAndCanBeStoppedRestartedAndDropped) {
    std::vector<std::int64_t> ticks;
    std::vector<std::int64_t> ends;
    auto timer = make<Timer>(100, 3);
    timer->addEventListener(Timer::TIMER, this, [&] { ticks.push_back(getTimer()); });
    timer->addEventListener(Timer::TIMER_COMPLETE, this, [&] { ends.push_back(getTimer()); });

    timer->start();
    host.runFor(150);
    // Stopping at 150 discards the half interval but keeps the count: the restart ticks at 250 and
    // 350, which makes three in all. The second `start` changes nothing, or the ticks would shift
    // or double.
    timer->stop();
    timer->start();
    timer->start();
    host.runFor(850);
    EXPECT_THAT(ticks, ElementsAre(100, 250, 350));
    EXPECT_THAT(ends, ElementsAre(350));
    EXPECT_FALSE(timer->running());

    ticks.clear();
    timer->reset();
    timer->setRepeatCount(0);
    timer->addEventListener(Timer::TIMER, this, [&] {
        // With the dot this drops the last reference, unlike `timer->reset()` above. The timer
        // dies inside its own event, and no tick follows the one at 2100.
        if (timer->currentCount() == 2) timer.reset();
    });
    timer->start();
    // Ten intervals pass during the stall and give one tick, at 2000; the next comes a full
    // interval later.
    host.stall(1000);
    host.runFor(1000);
    EXPECT_THAT(ticks, ElementsAre(2000, 2100));
}

TEST_F(Loop, ATimerThatIsAFieldEndsQuietlyWhenItsListenerDropsTheHolder) {
    struct Holder : Object {
        Timer timer{10, 1};
    };
    auto holder = make<Holder>();
    int heardAfterwards = 0;
    // Destroys the timer while it is dispatching. With a repeat count of 1 the completion would
    // follow this same tick, so neither it nor the listeners after this one may still be heard.
    holder->timer.addEventListener(Timer::TIMER, this, [&] { holder.reset(); });
    for (const auto type : {Timer::TIMER, Timer::TIMER_COMPLETE})
        holder->timer.addEventListener(type, this, [&] { ++heardAfterwards; });
    holder->timer.start();
    host.runFor(100);
    EXPECT_FALSE(holder);
    EXPECT_EQ(heardAfterwards, 0);
}

TEST_F(Loop, APollerRunsOnEveryTurnUntilItIsRemoved) {
    int polls = 0;
    runtime.addPoller(this, [&] {
        // The poller removes itself during its own call, so three of the five frames pass without
        // it.
        if (++polls == 2) runtime.removePoller(this);
    });
    host.runFrames(5);
    EXPECT_EQ(polls, 2);
    EXPECT_FALSE(runtime.isPolling());
}

TEST_F(Loop, TheWindowsStateReachesTheProgramOnceForEachChange) {
    std::vector<std::string> heard;
    for (const char* call : {"pause", "resume"})
        runtime.bridge().addCallback(call, this, [&, call] { heard.push_back(call); });
    for (const auto type : {Event::ACTIVATE, Event::DEACTIVATE})
        runtime.addEventListener(type, this, [&](Event& event) { heard.emplace_back(event.type()); });
    stage.addEventListener(KeyboardEvent::KEY_UP, this, [&] { heard.push_back("key up"); });

    host.pressKey('W');
    // Losing focus and being minimised arrive as two signals but make one change. The first pass
    // alters nothing and the third repeats the second, so a single pair is heard for leaving and
    // another for coming back.
    for (const bool away : {false, true, true, false}) {
        host.setFocused(!away);
        host.setMinimised(away);
    }
    EXPECT_THAT(heard, ElementsAre("key up", "deactivate", "pause", "activate", "resume"));
}

TEST_F(Loop, AFatalFailureIsToldOnceAndEndsTheLoop) {
    runtime.postAfter(100, this, [&] {
        // The first failure decides the text and the exit code; the later failure and the `quit`
        // alter neither. The line break becomes a blank on stderr but stays in the message shown.
        runtime.fail("No content.\nInstall it again.");
        runtime.fail("A consequence");
        runtime.quit();
    });
    testing::internal::CaptureStderr();
    EXPECT_EQ(runtime.run(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zolt: No content. Install it again.\n");
    EXPECT_THAT(host.shownErrors(), ElementsAre("No content.\nInstall it again."));
}

TEST(Runtimes, FollowOneAnotherWithoutInheritingAnything) {
    // The timer outlives the first runtime. It ticks at 10 and 20 ms there, is stopped when that
    // runtime ends, and keeps its count, so two more ticks under the second make 4.
    Timer timer(10);
    Weak<Sprite> program;
    {
        tests::TestRuntime first;
        EXPECT_EQ(tests::errorOf([] { tests::TestRuntime(); }), "Another runtime is still running");
        EXPECT_EQ(&Runtime::current(), &first.runtime);
        const auto sprite = make<Sprite>();
        first.stage.addChild(sprite);
        program = sprite;
        timer.start();
        first.host.runFor(25);
    }
    EXPECT_TRUE(program.expired());
    EXPECT_FALSE(timer.running());

    tests::TestRuntime second;
    EXPECT_EQ(getTimer(), 0);
    timer.start();
    second.host.runFor(25);
    EXPECT_EQ(timer.currentCount(), 4);
    EXPECT_THAT(second.stage.children(), IsEmpty());
}

TEST(Easing, TheStrongEaseOutIsQuintic) {
    EXPECT_EQ(easing::strongEaseOut(0, 10, 64, 2), 10);
    // Halfway the result is 10 + 64 * (1 - 0.5^5) = 10 + 62 = 72. A change of 64 divides evenly by
    // 32, which allows exact comparison.
    EXPECT_EQ(easing::strongEaseOut(1, 10, 64, 2), 72);
    EXPECT_EQ(easing::strongEaseOut(2, 10, 64, 2), 74);
}

} // namespace
} // namespace platform
