/*
 * Wins the minigame by reading the arena and dragging what floats in it. While energy is short, it
 * drags one free hydrogen atom onto another, or splits a water molecule when fewer than two are
 * free. The arena is read afresh on each pass, since a grab can miss.
 */
#include "driver/MinigamePlayer.hpp"

#include "zolt/ui/controls/HalvidCtrl.hpp"

namespace tools {

using platform::Error;
using zolt::SingleAtom;

namespace {

/// A grab can miss, when another atom floats over the one that is meant.
constexpr int MOST_TRIES = 200;

} // namespace

void MinigamePlayer::win() {
    skipGuide();
    gatherEnergy(zolt::FlamMinigameCtrl::ENERGY_TO_WIN);
    awaitClosed();
}

zolt::HalvidCtrl* MinigamePlayer::guide() const {
    return findIn<zolt::HalvidCtrl>(dialog());
}

void MinigamePlayer::skipGuide() {
    if (!guide()) return;
    mDriver.click(guide()->clip("tutHalvidSkipBtn_mc"));
    mDriver.waitUntil("the guide to go", [this] { return !guide(); });
}

void MinigamePlayer::gatherEnergy(int energy) {
    for (int tries = 0; dialog().energy() < energy; ++tries) {
        // Splits count as tries too, so the limit bounds all passes of the loop.
        if (tries == MOST_TRIES) throw Error("The minigame's hydrogen atoms would not pair.");
        if (const auto hydrogen = freeAtoms(SingleAtom::HYDROGEN); hydrogen.size() >= 2)
            dragTogether(*hydrogen[0], *hydrogen[1]);
        else
            splitWater();
        // Both branches return with the button still down; letting go here readies the pointer for
        // the next pass.
        mDriver.host().releasePointer();
    }
}

void MinigamePlayer::splitWater() {
    // The reference keeps the molecule alive for the condition below, which reads it until the
    // wait ends.
    const auto water = platform::refTo(firstWater());
    if (!water) throw Error("The minigame has no water left to split.");
    pointAt(*water);
    mDriver.host().pressPointer();
    mDriver.waitUntil(
        "the water to split", [&] { return water->isSplitting; }, 1000);
}

void MinigamePlayer::dragTogether(const SingleAtom& held, const SingleAtom& other) {
    pointAt(held);
    mDriver.host().pressPointer();
    // The target's place is read only after the grab, as it may have moved.
    pointAt(other);
    mDriver.host().runFrames(1);
}

zolt::Molecule* MinigamePlayer::firstWater() const {
    return findIn<zolt::Molecule>(dialog().clip("content_mc.arena_mc"));
}

std::vector<Ref<SingleAtom>> MinigamePlayer::freeAtoms(std::string_view type) const {
    std::vector<Ref<SingleAtom>> found;
    for (const auto& atom : dialog().freeAtoms())
        if (atom.clip->type == type) found.push_back(atom.clip);
    return found;
}

void MinigamePlayer::pointAt(const platform::DisplayObject& object) {
    mDriver.host().movePointer(object.localToGlobal({}));
}

} // namespace tools
