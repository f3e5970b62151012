/*
 * Runs through its members from back to front with an index that stays valid while the list
 * changes. Insertions and removals shift that index, so no member is skipped or visited twice.
 * Each member is kept alive during its own update, and ended ones are dropped when the pass meets
 * them. Whatever a member leaves unsaid about its next update is taken as wanting one at once.
 */
#include "brax/sim/UpdateList.hpp"

#include "brax/sim/Clock.hpp"

#include <algorithm>

#include "platform/core/Parking.hpp"
#include "platform/core/ScopeExit.hpp"

namespace brax {

std::size_t UpdateList::count() const {
    return std::ranges::count_if(mStorage, [](const Member& member) { return member.get() != nullptr; });
}

void UpdateList::add(Member member) {
    mStorage.push_back(std::move(member));
    // Its first update comes with the next pass, which must not wait.
    if (mUpdating) Clock::needUpdateWithin(0);
}

void UpdateList::addFront(Member member) {
    insertAt(0, std::move(member));
}

void UpdateList::insertBefore(const IUpdateable* reference, Member member) {
    insertAt(indexOf(reference), std::move(member));
}

void UpdateList::insertAfter(const IUpdateable* reference, Member member) {
    const int index = indexOf(reference);
    // A missing reference must stay at -1, which insertAt takes as the end; adding 1 would make it
    // the front.
    insertAt(index < 0 ? index : index + 1, std::move(member));
}

void UpdateList::remove(const IUpdateable* member) {
    // Not `indexOf`: a member that leaves from its destructor has ended already. Another that has ended may
    // have had the same address.
    for (int index = 0; index < std::ssize(mStorage); ++index) {
        if (mStorage[index].mTarget != member) continue;
        const bool hasEnded = !mStorage[index].get();
        // The next member moves into this slot, so the index steps back to examine it as well.
        removeAt(index--);
        if (!hasEnded) return;
    }
}

void UpdateList::clear() {
    for (Member& member : mStorage) platform::retire(member.mOwned);
    mStorage.clear();
    // Ends a pass in progress, as its loop runs only while this is above 0.
    mPtr = 0;
}

void UpdateList::update(TimeSpan& dt) {
    runPass([&dt](IUpdateable& member) { member.update(dt); });
}

Ref<UpdateList> UpdateList::clone() const {
    // The copy refers to the same members, not to copies of them.
    return make<UpdateList>(*this);
}

void UpdateList::walk(void (*visit)(IUpdateable&, void*), void* context) {
    // A member may destroy the list, so both the loop and the closing step check this before they
    // touch a field.
    const platform::OwnerRef self(this);
    const platform::ScopeExit endPass([&] {
        if (self.isAlive()) mUpdating = false;
    });

    mUpdating = true;
    mPtr = static_cast<int>(mStorage.size());
    // An empty list waits for an event.
    Clock::needNoUpdate();
    while (self.isAlive() && mPtr > 0) {
        const Member& member = mStorage[--mPtr];
        // The pin holds the member until its visit returns, even if it removes itself from the
        // list meanwhile.
        if (const auto pinned = member.mOwned ? member.mOwned : member.mLife.pin()) {
            const std::uint64_t answers = Clock::answerCount();
            visit(*member.mTarget, context);
            if (Clock::answerCount() == answers) Clock::needUpdateWithin(0);
        } else {
            removeAt(mPtr);
        }
    }
}

int UpdateList::indexOf(const IUpdateable* wanted) const {
    // An ended member does not match, since a new object may have taken its address.
    const auto found = std::ranges::find_if(
        mStorage, [&](const Member& member) { return wanted && member.mTarget == wanted && member.get(); });
    return found == mStorage.end() ? -1 : static_cast<int>(found - mStorage.begin());
}

void UpdateList::insertAt(int index, Member member) {
    mStorage.insert(index < 0 ? mStorage.end() : mStorage.begin() + index, std::move(member));
    // With the pass at index 2, an insertion at 1 moves the current member to 3, and the newcomer
    // still gets its turn. One placed behind the current member waits for the next pass.
    if (mUpdating && index >= 0 && index <= mPtr) ++mPtr;
    if (mUpdating) Clock::needUpdateWithin(0);
}

void UpdateList::removeAt(int index) {
    platform::retire(mStorage[index].mOwned);
    mStorage.erase(mStorage.begin() + index);
    // Removing index 0 during a visit to 2 moves the pass to 1. Removing the current member leaves
    // the index alone, as the next step goes down anyway.
    if (mUpdating && index < mPtr) --mPtr;
}

} // namespace brax
