#include <gmock/gmock.h>

#include "platform/art/ArtClasses.hpp"
#include "support/Art.hpp"
#include "support/Errors.hpp"
#include "support/TestRuntime.hpp"

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> sLog;

/// Writes down the steps of its construction, and the commands of its art.
class LoggingClip : public MovieClip {
public:
    LoggingClip() {
        addEventListener(Event::ADDED, this, [this](Event& event) {
            if (event.target() == this) note("added");
        });
        addEventListener(Event::ADDED_TO_STAGE, this, [this] { note("on stage"); });
    }

    void stop() override { note("stop"); }

protected:
    void setUp() override {
        MovieClip::stop();
        note(fmt::format("set up in {} with {}", parent() ? parent()->name() : "nothing", numChildren()));
        if (name() == "jumper") moveTo("later");
    }

private:
    void note(const std::string& step) const { sLog.push_back(name() + ": " + step); }
};

/// The names, places and colours of all below a sprite.
std::string pictureOf(const Sprite& sprite) {
    std::string picture;
    for (const auto& child : sprite.children()) {
        picture += fmt::format("{} {} {} {} {};", child->name(), child->x(), child->rotation(),
                               child->alpha(), child->visible());
        if (child->asSprite()) picture += "(" + pictureOf(*child->asSprite()) + ")";
    }
    return picture;
}

std::string namesIn(const Sprite& sprite) {
    std::string names;
    for (const auto& child : sprite.children()) names += child->name();
    return names;
}

class MovieClipTest : public tests::RuntimeTest {
protected:
    MovieClipTest() {
        ArtClasses::add<LoggingClip>();
        sLog.clear();
    }

    /// An instance of the symbol A, on the stage.
    Ref<MovieClip> show(std::string_view symbols) {
        auto clip = tests::makeArt("A", symbols);
        stage.addChild(clip);
        return clip;
    }
};

TEST_F(MovieClipTest, BuildsAChildInItsPlaceAndAnnouncesItLast) {
    const auto clip = show(R"(<symbol name="A" frames="2"><clip name="outer" class="LoggingClip" from="2">
        <action frame="1" stop="true"/>
        <clip name="inner" class="LoggingClip"><area width="1" height="1"/></clip>
      </clip></symbol>)");
    clip->setName("a");
    clip->nextFrame();
    EXPECT_THAT(sLog,
                ElementsAre("inner: set up in outer with 1", "inner: added", "outer: set up in a with 1",
                            "outer: stop", "outer: added", "outer: on stage", "inner: on stage"));
}

TEST_F(MovieClipTest, RunsOnlyTheActionsOfTheFrameThatSetUpLeavesItOn) {
    const auto clip = show(R"(<symbol name="A"><clip name="jumper" class="LoggingClip">
        <action frame="1" mouse="off"/><label name="later" frame="3" hold="true"/>
      </clip></symbol>)");
    EXPECT_TRUE(clip->clip("jumper").mouseEnabled());
    EXPECT_EQ(std::ranges::count(sLog, "jumper: stop"), 1);
}

TEST_F(MovieClipTest, PlaysLoopsAndHolds) {
    const auto clip = show(R"(<symbol name="A" frames="9">
        <label name="idle" frame="2"/><action frame="4" playFrom="idle"/>
        <label name="go" frame="5"/><label name="done" frame="7" hold="true"/></symbol>)");
    const auto framesOf = [&](int count) {
        std::vector<int> frames;
        for (; count > 0; --count) {
            host.runFrames(1);
            frames.push_back(clip->currentFrame());
        }
        return frames;
    };
    EXPECT_EQ(clip->currentLabel(), "");
    EXPECT_THAT(framesOf(4), ElementsAre(2, 3, 2, 3));
    EXPECT_EQ(clip->currentLabel(), "idle");
    EXPECT_EQ(clip->currentFrameLabel(), "");

    clip->playFrom("go");
    EXPECT_THAT(framesOf(4), ElementsAre(6, 7, 7, 7));
    EXPECT_EQ(clip->currentFrameLabel(), "done");
    clip->play();
    EXPECT_THAT(framesOf(3), ElementsAre(8, 9, 1));

    EXPECT_EQ(tests::errorOf([&] { clip->stopAt("gone"); }), "The symbol A has no label \"gone\".");
    EXPECT_TRUE(clip->isPlaying());
    clip->playFrom("done");
    EXPECT_FALSE(clip->isPlaying());
    clip->stopAt(99);
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 9);
}

TEST_F(MovieClipTest, AnErrorOnOneClipsFrameDoesNotHoldUpTheOthers) {
    const auto first = show(R"(<symbol name="A" frames="3"/>)");
    const auto second = show(R"(<symbol name="A" frames="3"/>)");
    first->addFrameScript(2, [] { throw Error("Broken"); });
    EXPECT_THAT(uncaughtErrorsOf([&] { host.runFrames(1); }), ElementsAre("Broken"));
    EXPECT_EQ(second->currentFrame(), 2);
}

TEST_F(MovieClipTest, AMaskStaysUnseenWhenCodeRemovesWhatItMasks) {
    const auto clip = show(R"(<symbol name="A">
        <clip name="window"><area width="9" height="9"/></clip>
        <clip name="first" mask="window"><area width="20" height="20"/></clip>
        <clip name="second" mask="window"><area width="20" height="20"/></clip></symbol>)");
    runtime.handle([&] { clip->clip("first").removeFromParent(); });
    EXPECT_TRUE(clip->hitTestPoint({5, 5}, true));
    EXPECT_FALSE(clip->hitTestPoint({15, 15}, true));
    runtime.handle([&] { clip->clip("second").removeFromParent(); });
    EXPECT_FALSE(clip->hitTestPoint({5, 5}, true));
}

TEST_F(MovieClipTest, EveryJumpGivesThePictureOfPlayingThere) {
    const auto library = tests::compileArt(R"(<symbol name="A" frames="12" step="2">
        <label name="a" frame="1"/><label name="b" frame="4"/><label name="c" frame="9"/>
        <area name="p" on="a c" width="1" height="1"><key frame="1" x="0"/><key frame="12" x="33"/></area>
        <group name="g" from="3"><key frame="b" alpha="0" ease="out"/><key frame="c" alpha="1"/>
          <area name="q" to="7" width="1" height="1"/>
          <group name="h"><area name="r" width="1" height="1">
            <key frame="2" ease="back"/><key frame="c+1" rotation="90" visible="false"/></area></group>
        </group>
        <area name="s" on="b" width="1" height="1"/></symbol>)");
    const auto played = library->symbol("A")->instantiate();
    for (int to = 1; to <= 12; ++to, played->nextFrame()) {
        for (int from = 1; from <= 12; ++from) {
            const auto jumped = library->symbol("A")->instantiate();
            jumped->stopAt(from);
            jumped->stopAt(to);
            EXPECT_EQ(pictureOf(*jumped), pictureOf(*played)) << from << " to " << to;
        }
    }
}

TEST_F(MovieClipTest, LeavesAloneWhatCodeHasSetAddedOrRemoved) {
    const auto clip = show(R"(<symbol name="A" frames="4">
        <clip name="a" from="2"/>
        <clip name="b"><key frame="1"/><key frame="3" x="20" alpha="0"/></clip>
        <clip name="c" to="3"/><clip name="d" from="3"/></symbol>)");
    const auto added = make<Sprite>();
    added->setName("+");
    clip->addChild(added);
    MovieClip& kept = clip->clip("b");
    kept.setX(7);
    clip->clip("c").removeFromParent();

    clip->stopAt(3);
    EXPECT_EQ(namesIn(*clip), "abd+");
    EXPECT_EQ(&clip->clip("b"), &kept);
    EXPECT_EQ(kept.x(), 7);
    EXPECT_EQ(kept.alpha(), 0);

    clip->stopAt(4);
    clip->stopAt(1);
    EXPECT_EQ(namesIn(*clip), "bc+");
}

TEST_F(MovieClipTest, ActionsReachChildrenThatTheirFramePlaces) {
    const auto clip = show(R"(<symbol name="A" frames="5">
        <action frame="2" stopAt="5"/><action frame="2" target="g.eyes" playFrom="blink" mouse="off"/>
        <group name="g"><clip name="eyes" from="2" frames="9"><label name="blink" frame="4"/></clip></group>
      </symbol>)");
    host.runFrames(1);
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_EQ(clip->clip("g.eyes").currentFrame(), 4);
    EXPECT_FALSE(clip->clip("g.eyes").mouseEnabled());
}

TEST_F(MovieClipTest, AListenerMayMoveTheClipWhileItPlacesChildren) {
    const auto clip = show(R"(<symbol name="A" frames="3"><action frame="2" mouse="off"/>
        <clip name="a" from="2" to="2"/><clip name="b" from="2" to="2"/><clip name="c" from="3"/></symbol>)");
    clip->addEventListener(Event::ADDED, this, [&] { clip->stopAt(3); });
    host.runFrames(1);
    EXPECT_EQ(namesIn(*clip), "c");
    EXPECT_TRUE(clip->mouseEnabled());
}

TEST_F(MovieClipTest, AFrameScriptMayDestroyItsClipAndItsNeighbours) {
    const std::string_view art =
        R"(<symbol name="A" frames="3"><clip name="a" frames="2"/><clip frames="2"/></symbol>)";
    const std::size_t before = liveCount();
    int runs = 0;
    show(art)->clip("a").addFrameScript(2, [&] {
        stage.removeChildAt(0);
        ++runs;
    });
    host.runFrames(4);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(liveCount(), before);
}

TEST_F(MovieClipTest, RefusesArtThatCannotBeBuilt) {
    EXPECT_THAT(tests::errorOf([&] { show(R"(<symbol name="A" class="Nobody"/>)"); }),
                HasSubstr("A names the unknown class Nobody"));
    EXPECT_THAT(
        tests::errorOf([&] {
            show(
                R"(<symbol name="A"><action frame="1" playFrom="2"/><action frame="2" playFrom="1"/></symbol>)");
        }),
        HasSubstr("without end"));
}

} // namespace
