/*
 * Checks how a frame clip moves when its own updates drive it. The fixture builds a ten-frame clip
 * from a symbol description and puts it on the stage; the tests feed it milliseconds and read back
 * the frame, the label or what its delegates logged. place() has to run first, since feed() and
 * steps() work on the clip it leaves behind. A further place() swaps in a fresh clip.
 */
#include "brax/animation/AnimatedClip.hpp"

#include <gmock/gmock.h>

#include "brax/ArtClasses.hpp"
#include "support/Art.hpp"
#include "support/Errors.hpp"
#include "support/TestRuntime.hpp"

namespace brax {
namespace {

struct AnimatedClipTest : tests::RuntimeTest {
    void place(const std::string& content = "") {
        registerArtClasses();
        clip = tests::makeArt<AnimatedClip>("Clip", R"(<symbol name="Clip" class="AnimatedClip" frames="10">
            <label name="toOn" frame="1"/><label name="on" frame="5"/>)" +
                                                        content + "</symbol>");
        stage.addChild(clip);
    }

    void feed(double milliseconds) {
        TimeSpan dt(milliseconds);
        clip->update(dt);
    }

    /// The frame after each of so many steps; "." marks a stopped clip.
    std::string steps(int count) {
        std::string frames;
        while (count-- > 0) {
            feed(17);
            frames += std::to_string(clip->currentFrame()) + (clip->isPlaying() ? " " : ". ");
        }
        return frames;
    }

    Ref<AnimatedClip> clip;
};

TEST_F(AnimatedClipTest, StepsByItsUpdatesAloneAtTheStagesRateOrItsOwn) {
    place();
    host.runFrames(5);
    EXPECT_EQ(clip->currentFrame(), 1);

    stage.setFrameRate(30);
    // The figures add up with frames of 33 ms: 100 holds three of them with 1 left over, and 1 +
    // 32 completes the next.
    feed(100);
    EXPECT_EQ(clip->currentFrame(), 4);
    feed(32);
    EXPECT_EQ(clip->currentFrame(), 5) << "the remainder is carried over";

    // The clip's own rate outranks the stage's. At 24 frames a second, 83 ms hold one frame but
    // not two, and a rate of 0 holds the clip still however long the update is.
    clip->setFps(24);
    feed(83);
    EXPECT_EQ(clip->currentFrame(), 6);
    clip->setFps(0);
    feed(1e6);
    EXPECT_EQ(clip->currentFrame(), 6);
    EXPECT_ANY_THROW(clip->setFps(-1));
}

TEST_F(AnimatedClipTest, KeepsToItsRange) {
    const struct {
        int start, end, from;
        bool looping, forward;
        std::string frames;
    } cases[] = {
        {3, 5, 4, true, true, "5 3 4 "},      {3, 5, 4, false, true, "5 5. 5. "},
        {3, 5, 4, true, false, "3 5 4 "},     {3, 5, 9, true, true, "10 1. 1. "},
        {3, 5, 2, true, false, "1 10. 10. "}, {3, 3, 7, true, true, "7. 7. 7. "},
        {3, 3, 4, true, false, "3 3. 3. "},
    };
    for (const auto& c : cases) {
        place();
        clip->setStartFrame(c.start);
        clip->setEndFrame(c.end);
        clip->setIsLooping(c.looping);
        clip->setForward(c.forward);
        clip->playFrom(c.from);
        EXPECT_EQ(steps(3), c.frames);
    }
}

TEST_F(AnimatedClipTest, ReportsLabelsAndStops) {
    place(R"(<action frame="6" stop="true"/>)");
    std::string log;
    clip->onEnterLabel.addDelegate(this,
                                   [&](AnimatedClip*, const std::string& label) { log += "+" + label; });
    clip->onExitLabel.addDelegate(this, [&](AnimatedClip*, const std::string& label) { log += "-" + label; });
    clip->onStopped.addDelegate(this, [&] { log += " stopped"; });

    // The long update halts at the stop action on frame 6. That frame still belongs to "on", so no
    // exit is logged, and the second stop() is not reported because the clip already stands.
    feed(1000);
    clip->stop();
    EXPECT_EQ(log, "+toOn-toOn+on stopped");
    EXPECT_EQ(clip->currentFrame(), 6);
}

TEST_F(AnimatedClipTest, ADelegateFiresOnceForEachArrival) {
    place();
    int arrivals = 0;
    clip->addFrameDelegate("on", this, [&] { ++arrivals; });

    feed(17 * 7);
    EXPECT_EQ(arrivals, 1) << "a long update passes every frame";
    clip->stopAt(1);
    clip->stopAt(9);
    EXPECT_EQ(arrivals, 1) << "a jump passes none";
    // Landing on the frame counts as an arrival, but the second call finds the clip already there
    // and adds nothing.
    clip->stopAt("on");
    clip->stopAt("on");
    EXPECT_EQ(arrivals, 2);

    clip->removeFrameDelegate("on", this);
    clip->removeFrameDelegate("missing", this);
    EXPECT_FALSE(clip->hasFrameDelegate(5));
    EXPECT_EQ(tests::errorOf([&] { clip->addFrameDelegate("off", this, [] {}); }),
              "Assertion failed. Frame off does not exist");
}

TEST_F(AnimatedClipTest, APositionAndACloneLeaveThePlayingStateAlone) {
    place();
    clip->setEndFrame(9);
    clip->stop();
    // Half of the range 1 to 9 is frame 1 + 0.5 * 8 = 5, where "on" begins.
    clip->setFramePosition(0.5);
    EXPECT_EQ(clip->currentLabel(), "on");
    EXPECT_EQ(clip->framePosition(), 0.5);
    EXPECT_FALSE(clip->isPlaying());

    const auto copy = as<AnimatedClip>(clip->clone());
    // The clone starts afresh: neither the stop nor the shortened range is carried over.
    EXPECT_TRUE(copy->isPlaying());
    EXPECT_EQ(copy->endFrame(), 10);
}

} // namespace
} // namespace brax
