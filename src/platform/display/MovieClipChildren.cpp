// How a clip's timeline makes, moves and removes its children. Any of that may run code which moves the
// clip again, so each step looks afresh at the moment to be shown.

#include "platform/art/Symbol.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/display/MovieClip.hpp"

namespace platform {

// The slots start out empty, so this first pass tries every placement, and `place` calls `build`
// for child clips in turn, which makes the tree depth first.
void MovieClip::build(Ref<const Symbol> symbol, bool plain, Moment moment) {
    mSymbol = std::move(symbol);
    mIsPlain = plain;
    mShown = moment;
    mSlots.resize(mSymbol->data().placements.size());
    obey({.mouse = mSymbol->data().mouse});
    {
        mIsBeingBuilt = true;
        // The flag falls before the first frame's actions run, and also when making a child
        // throws.
        const ScopeExit built([this] { mIsBeingBuilt = false; });
        for (std::size_t slot = 0; slot < mSlots.size(); ++slot) update(slot);
        finishConstruction(*this);
    }
    // The children stand by now, so the first actions can find them. If those actions stop the
    // clip, the playhead is not run.
    runFrame();
    if (mPlayheadRuns) runPlayhead();
}

// The moment is stored first because `update` and `pose` read it from there. Should one update
// lead to another `show`, this loop goes on with the newer moment.
void MovieClip::show(Moment moment) {
    mShown = moment;
    for (const std::size_t slot : mSymbol->changingPlacements()) update(slot);
}

// A slot that is placed but has no child is left alone: code took the child away, and the timeline
// makes a new one only after the placement has ended and begun again.
void MovieClip::update(std::size_t slot) {
    const Placement& placement = mSymbol->data().placements[slot];
    if (!placement.existsOn(mShown.frame)) {
        // The slot is emptied before the removal, so listeners find it free and `childDetached` no
        // longer matches the child to it.
        if (DisplayObject* child = std::exchange(mSlots[slot], {}).child) removeChild(*child);
    } else if (!mSlots[slot].isPlaced) {
        place(slot);
    } else if (DisplayObject* child = mSlots[slot].child) {
        // With a single key, the look given in `place` holds, and later changes by code are not
        // overwritten here.
        if (placement.keys.size() > 1) pose(slot);
        if (placement.kind == Placement::Kind::GROUP) static_cast<MovieClip*>(child)->show(mShown);
    }
}

// The order matters: `pose` and `linkMasks` reach the child through its slot, and listeners hear
// of it only once it is posed and built.
void MovieClip::place(std::size_t slot) {
    const Placement& placement = mSymbol->data().placements[slot];
    const Ref<DisplayObject> child = mSymbol->makeChild(slot, mIsPlain);
    attach(child, childIndexFor(slot));
    mSlots[slot] = {true, child.get()};
    pose(slot);
    linkMasks(slot);

    if (const auto& symbol = mSymbol->content(slot).symbol) {
        auto& clip = static_cast<MovieClip&>(*child);
        // A group takes over this clip's moment; any other clip begins at frame 1. The start
        // command comes after `build`, so it has the last word over the first frame's actions.
        clip.build(symbol, mIsPlain, placement.kind == Placement::Kind::GROUP ? mShown : Moment{});
        clip.obey(placement.start);
    }
    // Actions run by the build may have removed the child already.
    if (child->parent() == this) announce(*child);
}

void MovieClip::pose(std::size_t slot) {
    const Placement& placement = mSymbol->data().placements[slot];
    const Look look = lookAt(placement.keys, placement.pivot, mShown.picture);
    mSlots[slot].child->animate(look.matrix, look.color, look.visible);
}

// If code has reordered the neighbours, the one above wins: with the lower at index 3 and the
// upper at 1, the result is min(4, 1) = 1.
int MovieClip::childIndexFor(std::size_t slot) const {
    // Next to its neighbours of the timeline, so that what code has put on top stays there.
    const auto here = mSlots.begin() + static_cast<std::ptrdiff_t>(slot);
    const auto below = std::ranges::find_if(std::reverse_iterator(here), mSlots.rend(), &Slot::child);
    const auto above = std::ranges::find_if(here, mSlots.end(), &Slot::child);
    const bool hasAbove = above != mSlots.end();
    if (below == mSlots.rend()) return hasAbove ? getChildIndex(*above->child) : 0;
    const int next = getChildIndex(*below->child) + 1;
    return hasAbove ? std::min(next, getChildIndex(*above->child)) : next;
}

// Either partner may be placed first. If slot 0 is masked by slot 3, placing 0 sets a null mask,
// and placing 3 makes the link.
void MovieClip::linkMasks(std::size_t slot) {
    const auto& placements = mSymbol->data().placements;
    for (std::size_t masked = 0; masked < mSlots.size(); ++masked) {
        if (!placements[masked].mask || !mSlots[masked].child) continue;
        const auto mask = static_cast<std::size_t>(*placements[masked].mask);
        if (masked == slot || mask == slot) mSlots[masked].child->setMask(mSlots[mask].child);
    }
}

// Reached from `detach`. Only the pointer is cleared, while `isPlaced` stays set, so that `update`
// does not bring back what code has removed.
void MovieClip::childDetached(DisplayObject& child) {
    const auto slot = std::ranges::find(mSlots, &child, &Slot::child);
    if (slot == mSlots.end()) return;
    slot->child = nullptr;
    // With nothing left to mask, a mask would be drawn like any other child.
    const auto& mask = mSymbol->data().placements[static_cast<std::size_t>(slot - mSlots.begin())].mask;
    if (DisplayObject* shape = mask ? mSlots[static_cast<std::size_t>(*mask)].child : nullptr)
        shape->setVisible(false);
}

} // namespace platform
