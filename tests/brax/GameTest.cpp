/*
 * Drives a game frame by frame on the test host and reads off a shared log which components were
 * updated or drawn, and in what order. Two components note their calls and the longest time step
 * they were given; a hook in `update` lets a test change the game in the middle of a pass.
 */
#include "brax/Game.hpp"

#include <gmock/gmock.h>

#include "brax/ComponentUpdateList.hpp"
#include "brax/IDrawableGameComponent.hpp"
#include "brax/sim/Clock.hpp"
#include "support/TestRuntime.hpp"

namespace brax {
namespace {

struct Component : Object, IDrawableGameComponent {
    Component(std::string name, std::string& log) : name(std::move(name)), log(log) {}

    bool enabled() const override { return isEnabled; }
    void setEnabled(bool enabled) override { isEnabled = enabled; }
    void draw() override { log += "draw" + name + " "; }
    /// Like a component that moves on at every frame, so that the loop does not rest.
    void update(TimeSpan& dt) override {
        Clock::needUpdateWithin(0);
        log += "update" + name + " ";
        // Keeps the peak over the component's whole life, so a single oversized step still shows
        // at the end of a test.
        longestMs = std::max(longestMs, dt.totalMilliseconds());
        if (onUpdate) onUpdate();
    }

    std::string name;
    std::string& log;
    bool isEnabled = true;
    double longestMs = 0;
    std::function<void()> onUpdate;
};

struct GameTest : tests::RuntimeTest {
    GameTest() {
        stage.addChild(program);
        game = make<Game>(program.get());
        game->addComponent(first);
        game->addComponent(second);
    }

    std::string frame() {
        log.clear();
        host.runFrames(1);
        return log;
    }

    // Declared before the components, which hold a reference to it.
    std::string log;
    Ref<platform::Sprite> program = make<platform::Sprite>();
    Ref<Component> first = make<Component>("1", log);
    Ref<Component> second = make<Component>("2", log);
    Ref<Game> game;
};

TEST_F(GameTest, UpdatesBackwardsAndDrawsForwardsWhatIsEnabled) {
    EXPECT_EQ(frame(), "update2 update1 draw1 draw2 ");
    // The hook runs inside the update, so the component still logs `update2` in this frame but is
    // no longer drawn in it.
    second->onUpdate = [&] { second->setEnabled(false); };
    EXPECT_EQ(frame(), "update2 update1 draw1 ");
    EXPECT_EQ(frame(), "update1 draw1 ");
    game->removeComponent(first.get());
    EXPECT_EQ(frame(), "");
}

TEST(ComponentUpdateList, DrawsEveryMemberThatHasNotEndedInTheOrderAdded) {
    std::string log;
    auto gone = make<Component>("0", log);
    const auto second = make<Component>("2", log);
    const auto third = make<Component>("3", log);
    ComponentUpdateList list;
    list.add(gone.get());
    list.add(second.get());
    list.add(third.get());
    // The list does not keep its members alive: once the last reference is gone, `draw` must pass
    // over the entry.
    gone = nullptr;
    list.draw();
    EXPECT_EQ(log, "draw2 draw3 ");
}

TEST_F(GameTest, NeitherAPauseNorAStallReachesTheComponentsAsTime) {
    host.setMinimised(true);
    host.runFor(500);
    EXPECT_EQ(log, "");
    EXPECT_FALSE(program->mouseChildren());

    host.setMinimised(false);
    host.runFrames(2);
    host.stall(1500);
    host.runFrames(3);
    EXPECT_TRUE(program->mouseChildren());
    // At 60 frames a second a step is about 16.7 ms, so a limit of 17 leaves no room for the 500
    // ms pause or the 1500 ms stall.
    EXPECT_THAT(first->longestMs, testing::AllOf(testing::Gt(0), testing::Le(17)));
}

TEST_F(GameTest, DisposedByAComponentItFinishesThePassAndThenIgnoresTheHost) {
    second->onUpdate = [&] { game->dispose(); };
    // The updates go on to the first component, but no drawing follows.
    EXPECT_EQ(frame(), "update2 update1 ");
    host.setMinimised(true);
    host.setMinimised(false);
    EXPECT_EQ(frame(), "");
}

TEST_F(GameTest, TheTargetRateIsTheRateOfTheFrames) {
    game->setTargetFps(20);
    host.runFrames(2);
    EXPECT_EQ(game->targetFps(), 20);
    host.runFrames(1);
    // 1000 ms / 20 frames = 50 ms a step.
    EXPECT_EQ(first->longestMs, 50);
}

} // namespace
} // namespace brax
