/*
 * Keeps the ordered child list, which holds the ownership and the drawing order, and tells objects
 * when they join or leave the tree. Adding links the child first and raises events afterwards;
 * removal raises its events first and unlinks last, so those listeners still find the child in
 * place. Two marks on an object steer this: `mHasEnteredStage` pairs the stage events, and
 * `mIsLeaving` lets nested removals share one removal. Listeners may rearrange the tree during a
 * dispatch, so parents and marks are checked again after it.
 */
#include "platform/display/Sprite.hpp"

#include <fmt/format.h>

#include "platform/core/Error.hpp"
#include "platform/core/Parking.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"

namespace platform {

namespace {

// `end` itself is out of range; `addChildAt` passes the count plus one to allow the place behind
// the last child.
void checkIndex(int index, int end) {
    if (index < 0 || index >= end) throw Error(fmt::format("The child index {} is out of range.", index));
}

/// A copy, for a walk during which listeners run.
std::vector<Ref<DisplayObject>> childrenOf(const DisplayObject& object) {
    return object.asSprite() ? object.asSprite()->children() : std::vector<Ref<DisplayObject>>{};
}

} // namespace

// Children may outlive the sprite through other references, so their raw parent pointers are
// cleared. No events are raised.
Sprite::~Sprite() {
    for (const auto& child : mChildren) {
        child->mParent = nullptr;
        forgetStage(*child);
    }
}

const Ref<DisplayObject>& Sprite::getChildAt(int index) const {
    checkIndex(index, numChildren());
    return mChildren[index];
}

Ref<DisplayObject> Sprite::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find(mChildren, name, &DisplayObject::name);
    return found == mChildren.end() ? nullptr : *found;
}

int Sprite::getChildIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find(mChildren, &child, &Ref<DisplayObject>::get);
    if (found == mChildren.end())
        throw Error(fmt::format("{} is not a child of {}.", child.toString(), description()));
    return static_cast<int>(found - mChildren.begin());
}

// Climbs from the object towards the root, so a sprite also contains itself.
bool Sprite::contains(const DisplayObject& object) const {
    for (const DisplayObject* step = &object; step; step = step->parent())
        if (step == this) return true;
    return false;
}

// For "title_mc.level_txt" it looks up "title_mc" here and leaves "level_txt" to that child. Of
// several children with one name only the lowest is tried. The list still owns the result, so the
// plain pointer outlasts the temporary reference.
DisplayObject* Sprite::findDescendant(std::string_view path) const {
    const std::size_t dot = path.find('.');
    DisplayObject* first = getChildByName(path.substr(0, dot)).get();
    if (dot == std::string_view::npos) return first;
    const auto* sprite = dynamic_cast<const Sprite*>(first);
    return sprite ? sprite->findDescendant(path.substr(dot + 1)) : nullptr;
}

void Sprite::failForChild(std::string_view path, const std::type_info& type) const {
    throw Error(fmt::format("{} has no {} named \"{}\".", description(), localClassName(type), path));
}

void Sprite::addChild(Ref<DisplayObject> child) {
    addChildAt(std::move(child), numChildren());
}

void Sprite::addChildAt(Ref<DisplayObject> child, int index) {
    if (!child) throw Error(description() + " cannot hold a null child.");
    checkIndex(index, numChildren() + 1);
    // A child that is already here does not lengthen the list: with three children, index 3
    // becomes 2. No event is raised for such a move.
    if (child->mParent == this) return setChildIndex(*child, std::min(index, numChildren() - 1));
    const auto refuseRing = [&] {
        if (child->asSprite() && child->asSprite()->contains(*this))
            throw Error(description() + " cannot hold itself or one of its ancestors.");
    };

    refuseRing();
    child->removeFromParent();
    // Listeners to the removal may have rearranged the tree. If one has given the child a place, it stays.
    if (child->mParent) return;
    // A listener may also have put this sprite below the child in the meantime, which the first
    // check could not see.
    refuseRing();
    attach(child, index);
    announce(*child);
}

// The index is limited once more because removal listeners may have shortened the list since it
// was checked.
void Sprite::attach(Ref<DisplayObject> child, int index) {
    child->mParent = this;
    mChildren.insert(mChildren.begin() + std::min(index, numChildren()), std::move(child));
    invalidate();
}

// If a listener to `ADDED` takes the child out again, it has no parent left and `enterStage` does
// nothing.
void Sprite::announce(DisplayObject& child) {
    child.dispatchEvent(Event(Event::ADDED, true));
    enterStage(child);
}

void Sprite::enterStage(DisplayObject& object) {
    // A parent that has not heard of the stage yet passes the news on when it does.
    const Sprite* parent = object.mParent;
    // A child that is being removed keeps its parent until `detach`, so without the `mIsLeaving`
    // test it could enter again halfway through.
    if (object.mHasEnteredStage || object.mIsLeaving || !parent) return;
    if (!parent->mHasEnteredStage && typeid(*parent) != typeid(Stage)) return;
    // Set before the dispatch, so that a child added by the listener enters at once and the walk
    // below passes over it. If the listener removes the object, its children find an unmarked
    // parent and stay out.
    object.mHasEnteredStage = true;
    // Plain art moves only by its playhead, which the loop watches anyway.
    const std::type_info& type = typeid(object);
    if (type != typeid(MovieClip) && type != typeid(Sprite) && type != typeid(Shape)) noteArrival();
    Event event(Event::ADDED_TO_STAGE);
    object.dispatchHere(event);
    for (const auto& child : childrenOf(object)) enterStage(*child);
}

// Runs while the object still has its parent. The mark is dropped before the dispatch, so a nested
// call does not raise the event twice, and the object hears it before its children do.
void Sprite::leaveStage(DisplayObject& object) {
    Event event(Event::REMOVED_FROM_STAGE);
    if (std::exchange(object.mHasEnteredStage, false)) object.dispatchHere(event);
    // A listener may have put the object, or a child of it, back on the stage.
    for (const auto& child : childrenOf(object))
        if (child->mParent == &object && !object.mHasEnteredStage) leaveStage(*child);
}

// Drops the marks of a whole branch without raising events.
void Sprite::forgetStage(DisplayObject& object) {
    object.mHasEnteredStage = false;
    if (const Sprite* sprite = object.asSprite())
        for (const auto& child : sprite->mChildren)
            if (child->mHasEnteredStage) forgetStage(*child);
}

// The others keep their order: in A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A
// D B C.
void Sprite::setChildIndex(const DisplayObject& child, int index) {
    checkIndex(index, numChildren());
    const auto from = mChildren.begin() + getChildIndex(child);
    const auto to = mChildren.begin() + index;
    if (from == to) return;
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    invalidate();
}

void Sprite::removeChild(DisplayObject& child) {
    // Parked first, so that the reference stays valid whatever the listeners do. An object that is
    // no child fails here, before any event.
    park(mChildren[getChildIndex(child)]);
    // A listener may remove the same child, and that inner call then finishes the work.
    const bool isTold = std::exchange(child.mIsLeaving, true);
    // An inner call clears the mark when it ends. The outer call then sees it cleared and skips
    // the remaining steps, so the child is detached once.
    const ScopeExit done([&] { child.mIsLeaving = false; });
    if (!isTold) child.dispatchEvent(Event(Event::REMOVED, true));
    if (child.mIsLeaving && stage()) leaveStage(child);
    if (child.mIsLeaving) detach(child);
}

void Sprite::detach(DisplayObject& child) {
    const auto place = mChildren.begin() + getChildIndex(child);
    park(std::move(*place));
    mChildren.erase(place);
    child.mParent = nullptr;
    forgetStage(child);
    invalidate();
    // Comes last, when the child is out of the list and has no parent.
    childDetached(child);
}

void Sprite::setMouseChildren(bool enabled) {
    if (std::exchange(mMouseChildren, enabled) != enabled) invalidate();
}

void Sprite::setMouseInput(bool enabled) {
    setMouseEnabled(enabled);
    setMouseChildren(enabled);
}

Rectangle Sprite::boundsUnder(const Matrix& matrix) const {
    Rectangle bounds;
    for (const auto& child : mChildren)
        bounds = bounds.union_(child->boundsUnder(child->matrix().then(matrix)));
    return bounds;
}

// The point is in this sprite's coordinates and is taken back into each child's: under a scale of
// 2 and a shift of 10, x = 30 becomes 10. A matrix with determinant 0 has no inverse, so such a
// child covers nothing.
bool Sprite::covers(Point point) const {
    return std::ranges::any_of(mChildren, [&](const auto& child) {
        const Matrix& matrix = child->matrix();
        return child->visible() && !child->isMask() && matrix.determinant() != 0 &&
               child->showsAt(matrix.inverted().transformPoint(point));
    });
}

} // namespace platform
