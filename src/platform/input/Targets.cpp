/*
 * Finds objects on the display tree: the one under the pointer, and those that the Tab key steps
 * through. The pointer search goes down from the stage, turning the point into each child's own
 * coordinates, and takes the first hit from the top. The tab search collects candidates in tree
 * order, drops those whose centre the pointer search gives to something else, and sorts the rest.
 */
#include "platform/input/Targets.hpp"

#include <limits>
#include <ranges>

#include "platform/display/MovieClip.hpp"

namespace platform {

namespace {

/// The point is in the sprite's own coordinates.
InteractiveObject* targetIn(Sprite& sprite, Point point) {
    // With mouseChildren off, the sprite answers for everything inside it, and its children are
    // not searched.
    if (!sprite.mouseChildren()) return sprite.mouseEnabled() && sprite.showsAt(point) ? &sprite : nullptr;
    if (!sprite.admits(point)) return nullptr;

    for (const auto& child : sprite.children() | std::views::reverse) {
        // A matrix with a zero determinant, as of a child scaled to nothing, has no inverse to map
        // the point with.
        if (!child->visible() || child->isMask() || child->matrix().determinant() == 0) continue;
        const Point local = child->matrix().inverted().transformPoint(point);
        if (child->asSprite()) {
            if (InteractiveObject* target = targetIn(static_cast<Sprite&>(*child), local)) return target;
        } else if (child->boundsUnder({}).contains(local)) {
            auto* itself = dynamic_cast<InteractiveObject*>(child.get());
            InteractiveObject& target = itself ? *itself : sprite;
            if (target.mouseEnabled() && child->showsAt(local)) return &target;
        }
    }
    return nullptr;
}

bool isCovered(const InteractiveObject& object, Stage& stage) {
    const Point middle = object.getBounds(nullptr).centre();
    // An object that is not hit at its own centre, such as a ring, cannot be judged by that point
    // and counts as uncovered.
    if (!object.hitTestPoint(middle, true)) return false;
    const InteractiveObject& target = pointerTarget(stage, middle);
    return &target != &object && !(object.asSprite() && object.asSprite()->contains(target));
}

void collectTabStops(const Sprite& sprite, std::vector<InteractiveObject*>& stops) {
    if (!sprite.tabChildren || !sprite.mouseChildren()) return;
    for (const auto& child : sprite.children()) {
        auto* object = dynamic_cast<InteractiveObject*>(child.get());
        // Skipping an object here skips its whole subtree too, while one that merely fails the
        // next test still has its children visited.
        if (!object || !object->visible() || object->alpha() <= 0 || !isEnabled(*object)) continue;
        if (object->tabEnabled && object->mouseEnabled()) stops.push_back(object);
        if (const Sprite* inner = object->asSprite()) collectTabStops(*inner, stops);
    }
}

} // namespace

InteractiveObject& pointerTarget(Stage& stage, Point point) {
    InteractiveObject* target = targetIn(stage, point);
    return target ? *target : stage;
}

std::vector<InteractiveObject*> tabStops(Stage& stage) {
    std::vector<InteractiveObject*> stops;
    collectTabStops(stage, stops);
    std::erase_if(stops, [&](const InteractiveObject* stop) { return isCovered(*stop, stage); });
    // Stops without a tabIndex come last, and the stable sort keeps equal ones in tree order:
    // indexes none, 2, 1 become 1, 2, none.
    std::ranges::stable_sort(stops, {}, [](const InteractiveObject* stop) {
        return stop->tabIndex.value_or(std::numeric_limits<int>::max());
    });
    return stops;
}

bool isEnabled(const InteractiveObject& object) {
    const auto* clip = dynamic_cast<const MovieClip*>(&object);
    return !clip || clip->enabled();
}

} // namespace platform
