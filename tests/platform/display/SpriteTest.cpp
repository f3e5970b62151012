#include <gmock/gmock.h>

#include <random>

#include "platform/core/Parking.hpp"
#include "platform/display/Stage.hpp"
#include "support/Errors.hpp"

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr std::array TREE_EVENTS{Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED,
                                 Event::REMOVED_FROM_STAGE};

class SpriteTest : public testing::Test, public Object {
protected:
    ~SpriteTest() override { releaseParked(); }

    Ref<Sprite> logged(const std::string& name) {
        auto sprite = make<Sprite>();
        sprite->setName(name);
        for (const auto type : TREE_EVENTS)
            sprite->addEventListener(type, this, [this, name](Event& event) {
                if (event.eventPhase() == EventPhase::AT_TARGET)
                    log.push_back(name + " " + std::string(event.type()));
            });
        return sprite;
    }

    Ref<Stage> stage = make<Stage>();
    std::vector<std::string> log;
};

TEST_F(SpriteTest, TellsABranchWhenItComesAndGoes) {
    const auto a = logged("a");
    a->addChild(logged("b"));
    stage->addChild(a);
    stage->addChild(a);
    stage->removeChild(*a);
    EXPECT_THAT(log, ElementsAre("b added", "a added", "a addedToStage", "b addedToStage", "a removed",
                                 "a removedFromStage", "b removedFromStage"));
}

TEST_F(SpriteTest, OrdersAndFindsItsChildren) {
    const auto a = logged("a");
    const auto b = logged("b");
    const auto c = logged("c");
    stage->addChild(a);
    stage->addChild(b);
    stage->addChildAt(c, 0);
    stage->addChild(a);
    EXPECT_THAT(stage->children(), ElementsAre(c, b, a));
    stage->setChildIndex(*a, 0);
    b->addChild(c);
    EXPECT_THAT(stage->children(), ElementsAre(a, b));
    EXPECT_EQ(&stage->child<Sprite>("b.c"), c.get());

    EXPECT_THAT(tests::errorOf([&] { stage->child<Stage>("b.c"); }), HasSubstr("no Stage named \"b.c\""));
    EXPECT_THAT(tests::errorOf([&] { c->addChild(b); }), HasSubstr("ancestors"));
    EXPECT_THAT(tests::errorOf([&] { stage->removeChild(*c); }), HasSubstr("not a child"));
    EXPECT_THAT(tests::errorOf([&] { a->addChildAt(c, 1); }), HasSubstr("out of range"));
    EXPECT_EQ(c->parent(), b.get());
}

TEST_F(SpriteTest, AHandlerMayRemoveItsTargetItsAncestorsAndItsListeners) {
    const std::size_t before = liveCount();
    stage->addChild(make<Sprite>());
    auto& panel = static_cast<Sprite&>(*stage->getChildAt(0));
    panel.addChild(make<Sprite>());
    DisplayObject& button = *panel.getChildAt(0);

    button.addEventListener(Event::CHANGE, &button, [&] {
        button.removeEventListeners(&button);
        button.removeFromParent();
        panel.removeFromParent();
        button.setName("still alive");
    });
    button.addEventListener(Event::CHANGE, &button, [&] { log.push_back("removed listener"); });
    panel.addEventListener(Event::CHANGE, &panel, [&] { log.push_back("panel"); });
    stage->addEventListener(Event::CHANGE, this, [&] { log.push_back(button.name()); });

    button.dispatchEvent(Event(Event::CHANGE, true));
    EXPECT_THAT(log, ElementsAre("panel", "still alive"));
    releaseParked();
    EXPECT_EQ(liveCount(), before);
}

TEST_F(SpriteTest, StageEventsAlternateWhateverListenersDoToTheTree) {
    std::mt19937 random(7);
    std::vector<Ref<Sprite>> sprites;
    std::map<const Sprite*, bool> believesOnStage;
    int budget = 0;
    const auto meddle = [&] {
        if (budget-- <= 0) return;
        const Ref<Sprite> child = sprites[random() % sprites.size()];
        Sprite& parent = random() % 3 == 0 ? *stage : *sprites[random() % sprites.size()];
        if (random() % 4 == 0) return child->removeFromParent();
        // A move that would close a ring is refused.
        tests::errorOf([&] { parent.addChild(child); });
    };
    for (int i = 0; i < 6; ++i) {
        Sprite* sprite = sprites.emplace_back(make<Sprite>()).get();
        for (const auto type : {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE})
            sprite->addEventListener(type, this, [&, sprite](Event& event) {
                const bool enters = event.type() == Event::ADDED_TO_STAGE.name;
                EXPECT_NE(std::exchange(believesOnStage[sprite], enters), enters);
            });
        for (const auto type : TREE_EVENTS) sprite->addEventListener(type, this, meddle);
    }

    for (int round = 0; round < 5000 && !HasFailure(); ++round) {
        budget = 1 + round % 5;
        meddle();
        for (const auto& sprite : sprites)
            EXPECT_EQ(believesOnStage[sprite.get()], sprite->stage() != nullptr) << "round " << round;
    }
}

} // namespace
