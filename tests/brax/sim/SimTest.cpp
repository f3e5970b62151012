/*
 * Tests what passes frame time along: update lists, clocks and alarms. A frame is a TimeSpan
 * handed by reference from a clock through its list to the members, so a change to it is seen
 * further on. Plain tests call update by hand with chosen lengths, while the EnterFrameClock tests
 * move the fixture's simulated time and let events set off the updates. Most checks compare a
 * string or list that the callbacks append to, which shows both what ran and in which order.
 */
#include <gmock/gmock.h>

#include "brax/sim/CallbackAlarm.hpp"
#include "brax/sim/EnterFrameClock.hpp"
#include "platform/core/Parking.hpp"
#include "support/Allocations.hpp"
#include "support/Errors.hpp"
#include "support/LogRecorder.hpp"
#include "support/TestRuntime.hpp"

namespace brax {
namespace {

struct Probe : Object, IUpdateable {
    explicit Probe(std::function<void(TimeSpan&)> onUpdate) : onUpdate(std::move(onUpdate)) {}
    void update(TimeSpan& dt) override { onUpdate(dt); }

    std::function<void(TimeSpan&)> onUpdate;
};

void runFrame(IUpdateable& target, double milliseconds) {
    TimeSpan dt(milliseconds);
    target.update(dt);
}

/// A list of a, b and c, in which b does something during its first update.
struct Scene {
    Scene() {
        // The list does not keep a and b alive, as it gets plain pointers; c is passed as a
        // reference and lives on in the list.
        list->add(a.get());
        list->add(b.get());
        list->add(c);
    }

    Ref<Probe> probe(char letter) {
        return make<Probe>([this, letter](TimeSpan&) {
            // The change is taken out before it runs, so it happens once, in the first pass. The
            // letter is added afterwards, so b appears even when it has just removed or released
            // itself.
            if (letter == 'b' && duringB) std::exchange(duringB, nullptr)(*this);
            order += letter;
        });
    }

    std::string twoPasses() {
        runFrame(*list, 1);
        order += ' ';
        // The change may have destroyed the list during the first pass.
        if (list) runFrame(*list, 1);
        return order;
    }

    std::unique_ptr<UpdateList> list = std::make_unique<UpdateList>();
    Ref<Probe> a = probe('a'), b = probe('b'), c = probe('c'), x = probe('x');
    void (*duringB)(Scene&) = nullptr;
    std::string order;
};

TEST(UpdateListTest, StaysConsistentWhateverAMemberDoesDuringThePass) {
    // A pass runs from the last member to the first. A change therefore shows in the same pass
    // only at places not yet reached: x put before b runs at once, giving cbxa, while x put before
    // c waits for the next pass, giving cxba. Clearing or destroying the list ends the pass after
    // b. Once all references are dropped, only c is left for the second pass.
    const std::pair<void (*)(Scene&), const char*> cases[] = {
        {nullptr, "cba cba"},
        {[](Scene& s) { s.list->remove(s.a.get()); }, "cb cb"},
        {[](Scene& s) { s.list->remove(s.b.get()); }, "cba ca"},
        {[](Scene& s) { s.list->remove(s.c.get()), s.list->remove(s.x.get()); }, "cba ba"},
        {[](Scene& s) { s.list->add(s.x); }, "cba xcba"},
        {[](Scene& s) { s.list->addFront(s.x); }, "cbax cbax"},
        {[](Scene& s) { s.list->insertBefore(s.b.get(), s.x); }, "cbxa cbxa"},
        {[](Scene& s) { s.list->insertBefore(s.c.get(), s.x); }, "cba cxba"},
        {[](Scene& s) { s.list->insertAfter(s.a.get(), s.x); }, "cbxa cbxa"},
        {[](Scene& s) { s.list->insertAfter(s.b.get(), s.x); }, "cba cxba"},
        {[](Scene& s) { s.list->clear(); }, "cb "},
        {[](Scene& s) { s.a.reset(), s.b.reset(), s.c.reset(); }, "cb c"},
        {[](Scene& s) { s.list.reset(); }, "cb "},
    };
    for (const auto& [change, expected] : cases) {
        Scene scene;
        scene.duringB = change;
        EXPECT_EQ(scene.twoPasses(), expected);
    }
    platform::releaseParked();
}

TEST(ClockTest, ScalesTheFrameTimeInPlaceWhileItRuns) {
    double seen = 0;
    Clock clock;
    clock.addObject(make<Probe>([&](TimeSpan& dt) { seen += dt.totalMilliseconds(); }));
    clock.setTimeScale(2);
    // The refused call leaves the scale at 2, as the sums below show.
    EXPECT_EQ(tests::errorOf([&] { clock.setTimeScale(0); }),
              "Assertion failed. Timescale cannot be negative.");

    TimeSpan dt(16);
    // Before start, an update neither reaches the members nor scales the time: dt is still 16 for
    // the next one.
    clock.update(dt);
    clock.start();
    clock.update(dt);
    EXPECT_EQ(seen, 32);
    // The caller's own span is changed, 16 * 2, and elapsedTime counts this scaled time.
    EXPECT_EQ(dt.totalMilliseconds(), 32);
    EXPECT_EQ(clock.elapsedTime().totalMilliseconds(), 32);
}

using EnterFrameClockTest = tests::RuntimeTest;

TEST_F(EnterFrameClockTest, DropsOverlongFramesAndTimeSpentStopped) {
    platform::EventDispatcher source;
    std::vector<double> frames;
    EnterFrameClock clock(&source);
    clock.addObject(make<Probe>([&](TimeSpan& dt) { frames.push_back(dt.totalMilliseconds()); }));
    const auto frameAfter = [&](double milliseconds) {
        // Time passes first and the event follows, so each event reports the length just stalled.
        host.stall(milliseconds);
        source.dispatchEvent(platform::Event(platform::Event::ENTER_FRAME));
    };

    clock.start();
    // A frame of exactly 1000 ms passes, while 1001 is left out altogether, not shortened. It
    // still moves the reference time, so the next frame is 16 and not 1017.
    for (const double milliseconds : {1000, 1001, 16}) frameAfter(milliseconds);
    clock.stop();
    frameAfter(300);
    clock.start();
    host.stall(10);
    // Starting a running clock changes nothing: the last frame is 10 + 10 = 20. The 300 ms spent
    // stopped are not in it.
    clock.start();
    frameAfter(10);
    EXPECT_THAT(frames, testing::ElementsAre(1000, 16, 20));
}

TEST_F(EnterFrameClockTest, LogsTheMeanTimeOfItsUpdates) {
    EnterFrameClock clock(&stage);
    // A member that moves on at every update, so that the loop does not rest.
    clock.addObject(make<Probe>([this](TimeSpan&) {
        Clock::needUpdateWithin(0);
        host.stall(5);
    }));
    clock.setTrackPerformance(true);
    clock.start();
    tests::LogRecorder log;
    host.runFrames(12);
    // This fits a mean over ten updates that start at zero: after one of 5 ms it is 5 / 10 = 0.5,
    // and within twelve frames all ten are 5.
    EXPECT_EQ(log.lines.front(), "0 0.5");
    EXPECT_EQ(log.lines.back(), "0 5");
}

struct AlarmTest : testing::Test, Object {
    // A trigger writes t and the expiry e, in the order they happen.
    std::unique_ptr<Alarm> alarmOf(double delay, unsigned count, bool oncePerUpdate = false) {
        return std::make_unique<CallbackAlarm>(
            TimeSpan(delay), Callback<const TimeSpan&>(this, [this] { events += 't'; }),
            Callback<>(this, [this] { events += 'e'; }), count, oncePerUpdate);
    }

    /// What happens in frames of these lengths, with a blank after each.
    std::string run(Alarm& alarm, std::initializer_list<double> frames) {
        for (const double milliseconds : frames) {
            runFrame(alarm, milliseconds);
            events += ' ';
        }
        return std::exchange(events, "");
    }

    std::string events;
};

TEST_F(AlarmTest, CatchesUpAndCarriesTheRestOver) {
    // 100 ms hold three delays of 30 and leave 10; 19 more make 29, and the last 1 completes the
    // fourth.
    EXPECT_EQ(run(*alarmOf(30, Alarm::UNLIMITED), {100, 19, 1}), "ttt  t ");
    // One trigger stands for all three delays. The rest is again 10, not 70, or the frame of 19
    // would trigger too.
    EXPECT_EQ(run(*alarmOf(30, Alarm::UNLIMITED, true), {100, 19, 1}), "t  t ");
    // A delay of zero triggers once per update, even in a frame of no length, and does not loop
    // for ever.
    EXPECT_EQ(run(*alarmOf(0, Alarm::UNLIMITED), {100, 0}), "t t ");
}

TEST_F(AlarmTest, ExpiresOnceUntilResetAndFreezesWhileInactive) {
    const auto alarm = alarmOf(30, 2);
    EXPECT_EQ(run(*alarm, {100, 100}), "tte  ");
    // Also discards time left over from before, or the 20 ms that follow could already trigger.
    alarm->reset();
    EXPECT_EQ(run(*alarm, {20}), " ");
    alarm->setActive(false);
    EXPECT_EQ(run(*alarm, {100}), " ");
    alarm->setActive(true);
    // The 20 ms from before the pause still count and the 100 ms during it do not: 20 + 10 = 30.
    EXPECT_EQ(run(*alarm, {10}), "t ");
}

TEST_F(AlarmTest, MayBeDestroyedByItsOwnTrigger) {
    std::unique_ptr<Alarm> alarm;
    // The 5 ms frame below spans several delays, so after the first trigger the update has to stop
    // without touching the destroyed alarm.
    alarm =
        std::make_unique<CallbackAlarm>(TimeSpan(1), Callback<const TimeSpan&>(this, [&] { alarm.reset(); }));
    runFrame(*alarm, 5);
    EXPECT_FALSE(alarm);
}

TEST_F(EnterFrameClockTest, ASteadyFrameAllocatesNothing) {
    // Too long for a string's usual built-in buffer, so a copy made on the way to the delegate
    // would allocate.
    const std::string word(100, 'w');
    int ticks = 0;
    Action<std::string> onTick;
    onTick.addDelegate(this, [&](const std::string&) { ++ticks; });
    CallbackAlarm alarm(TimeSpan(10), {this, [&] { onTick.trigger(word); }}, {}, Alarm::UNLIMITED);
    EnterFrameClock clock(&stage);
    // The clock gets a plain pointer; the alarm is declared before it and so outlives it.
    clock.addObject(&alarm);
    clock.start();
    // Lets first-time allocations happen before counting starts.
    host.runFrames(2);

    // Shows that the counter does register allocations; otherwise the zero below would prove
    // nothing.
    ASSERT_GT(tests::allocationsOf([] { make<Object>(); }), 0U);
    EXPECT_EQ(tests::allocationsOf([&] { host.runFrames(60); }), 0U);
    // 62 frames at 60 a second last about 1033 ms, or some 103 delays of 10 ms.
    EXPECT_GT(ticks, 100);
}

} // namespace
} // namespace brax
