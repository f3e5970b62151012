/*
 * Runs a screen manager frame by frame and checks which screens are shown, focused, updated and
 * loaded. The page class records what the manager does to it, and frame() turns the display into a
 * string of page names from back to front, so stacking order can be compared directly.
 */
#include "brax/ui/screen/ScreenManager.hpp"

#include <gmock/gmock.h>

#include "support/ReleaseParked.hpp"

namespace brax {
namespace {

struct Page : Screen {
    explicit Page(std::string name) { content->setName(std::move(name)); }

    void loadContent() override { isLoaded = true; }
    void unloadContent() override { isLoaded = false; }
    void render(SpriteRenderer& renderer) override { renderer.render(content); }
    // Reports the end of a transition once the count is used up: 0 ends it on the first call, 2 on
    // the third.
    bool updateTransition(TimeSpan&) override { return transitionFrames-- <= 0; }
    void update(TimeSpan& dt) override {
        Screen::update(dt);
        ++updates;
        // The callback is taken out before it runs, so it runs once even though update is called
        // again.
        if (onUpdate) std::exchange(onUpdate, {})();
    }

    Ref<platform::Sprite> content = make<platform::Sprite>();
    bool isLoaded = false;
    int transitionFrames = 0;
    int updates = 0;
    std::function<void()> onUpdate;
};

struct ScreenManagerTest : testing::Test {
    /// Runs a frame, and names what is then shown, from the back.
    std::string frame() {
        TimeSpan dt(17);
        manager.update(dt);
        manager.draw();
        std::string names;
        for (const auto& child : manager.display()->children()) names += child->name();
        return names;
    }

    // Declared first so that it is destroyed last, after the manager and the pages.
    const tests::ReleaseParked parking;
    ScreenManager manager{nullptr};
    Ref<Page> a = make<Page>("a"), b = make<Page>("b"), c = make<Page>("c");
};

TEST_F(ScreenManagerTest, AFrontScreenCoversThoseBehindUntilThePassInWhichItLeaves) {
    manager.addScreen(a);
    EXPECT_EQ(frame(), "a");
    manager.addScreen(b);
    EXPECT_EQ(frame(), "b");
    EXPECT_EQ(a->screenState(), ScreenState::HIDDEN);
    EXPECT_FALSE(a->isFocused());
    // A covered screen is still updated, though it is no longer drawn.
    EXPECT_EQ(a->updates, 2);

    int exits = 0;
    b->onExiting.addDelegate(a.get(), [&] { ++exits; });
    b->exit();
    // The second exit must not raise onExiting again.
    b->exit();
    EXPECT_EQ(frame(), "a");
    EXPECT_TRUE(a->isFocused());
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(b->isLoaded || b->screenManager());
    EXPECT_EQ(toString(b->screenState()), "ScreenState.INIT");
}

TEST_F(ScreenManagerTest, AScreenMayLetFocusAndSightThrough) {
    b->setCaptureFocus(false);
    b->setIsOccluding(false);
    manager.addScreen(b);
    // The order from the back is now c, a, b. b lets sight and focus through to a, which covers c.
    manager.addBehind(a, *b);
    manager.addToBack(c);
    EXPECT_EQ(frame(), "ab");
    EXPECT_TRUE(a->isFocused() && !c->isFocused());

    // This gives a, c, b, so c now covers a.
    manager.moveInFrontOf(*c, *a);
    EXPECT_EQ(frame(), "cb");
    manager.moveToBack(*b);
    EXPECT_EQ(frame(), "c");
}

TEST_F(ScreenManagerTest, AScreenAddedInFrontDuringThePassIsDrawnBeforeItIsUpdated) {
    manager.addScreen(a);
    a->onUpdate = [&] {
        // The pass runs from front to back: b, added ahead of it, waits for the next frame, while
        // c, added behind, is still reached in this one.
        manager.addScreen(b);
        manager.addToBack(c);
        a->exit();
    };
    EXPECT_EQ(frame(), "ab");
    EXPECT_EQ(b->updates, 0);
    EXPECT_EQ(c->updates, 1);
    EXPECT_EQ(frame(), "b");
    EXPECT_EQ(manager.dump(), "Page\nPage\n");

    manager.dispose();
    // Disposing of the manager unloads its screens but leaves them undisposed for their owners.
    EXPECT_FALSE(b->isLoaded || c->isLoaded || b->isDisposed());
}

TEST_F(ScreenManagerTest, ATimedTransitionHoldsItsState) {
    a->transitionFrames = 2;
    manager.addScreen(a);
    frame();
    EXPECT_EQ(frame(), "a");
    EXPECT_EQ(a->screenState(), ScreenState::TRANSITION_ON);
    frame();
    EXPECT_EQ(a->screenState(), ScreenState::ACTIVE);
}

} // namespace
} // namespace brax
