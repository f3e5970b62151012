#include "platform/events/EventDispatcher.hpp"

#include <gmock/gmock.h>

namespace platform {
namespace {

struct Node : EventDispatcher {
    Node* up = nullptr;
    int heard = 0;

    EventDispatcher* eventParent() const override { return up; }
    void hear() { ++heard; }
    void hearTwice(Event&) { heard += 2; }
};

TEST(EventDispatcher, CapturesDownThenBubblesUpUntilStopped) {
    Node root, middle, leaf;
    middle.up = &root;
    leaf.up = &middle;
    std::string order;
    root.addEventListener(
        Event::ADDED, &root, [&] { order += "root-down "; }, Listen::CAPTURE);
    root.addEventListener(Event::ADDED, &root, [&] { order += "root-up "; });
    leaf.addEventListener(Event::ADDED, &root, [&] { order += "leaf "; });

    leaf.dispatchEvent(Event(Event::ADDED, true));
    EXPECT_EQ(std::exchange(order, ""), "root-down leaf root-up ");
    leaf.dispatchEvent(Event(Event::ADDED));
    EXPECT_EQ(std::exchange(order, ""), "root-down leaf ");

    middle.addEventListener(Event::ADDED, &root, [](Event& event) { event.stopPropagation(); });
    leaf.dispatchEvent(Event(Event::ADDED, true));
    EXPECT_EQ(order, "root-down leaf ");
}

TEST(EventDispatcher, KeepsOneRegistrationForEachMemberFunction) {
    Node source, owner;
    source.addEventListener(Event::CHANGE, &owner, &Node::hear);
    source.addEventListener(Event::CHANGE, &owner, &Node::hear);
    source.addEventListener(Event::CHANGE, &owner, &Node::hearTwice);
    source.dispatchEvent(Event(Event::CHANGE));
    EXPECT_EQ(owner.heard, 3);

    source.removeEventListener(Event::CHANGE, &owner, &Node::hearTwice);
    source.dispatchEvent(Event(Event::CHANGE));
    EXPECT_EQ(owner.heard, 4);
}

TEST(EventDispatcher, AListenerEndsWithItsOwnerAndMayDestroyItsSource) {
    auto source = make<Node>();
    auto first = make<Node>();
    auto second = make<Node>();
    bool secondRan = false;
    source->addEventListener(Event::CHANGE, first.get(), [&, self = first.get()] {
        source = first = second = nullptr;
        self->hear();
    });
    source->addEventListener(Event::CHANGE, second.get(), [&] { secondRan = true; });

    const std::size_t before = Object::liveCount();
    source->dispatchEvent(Event(Event::CHANGE));
    EXPECT_FALSE(secondRan);
    EXPECT_EQ(Object::liveCount(), before - 3);
}

} // namespace
} // namespace platform
