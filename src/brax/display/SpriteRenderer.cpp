/*
 * Collects the objects of a frame batch by batch, then fits the container's children to that list.
 * The batchRefreshed flag links the two halves: clear lowers it, render raises it, and present
 * removes the children where it is still down. Batches are appended, so a later one lies in front.
 */
#include "brax/display/SpriteRenderer.hpp"

#include "brax/diagnostics/Diagnostics.hpp"

namespace brax {

void SpriteRenderer::clear() {
    for (const auto& object : mRendering) object->batch.batchRefreshed = false;
    mRendering.clear();
}

void SpriteRenderer::begin(bool sort) {
    mSort = sort;
    mIndex = 0;
    mToAdd.clear();
    mBegun = true;
}

void SpriteRenderer::render(Ref<platform::DisplayObject> object, double depth) {
    if (!object) return;
    if (mSort) {
        // NaN would leave the sort without a consistent order.
        object->batch.batchDepth = std::isnan(depth) ? 0 : depth;
        object->batch.batchIndex = mIndex++;
    }
    object->batch.batchRefreshed = true;
    mToAdd.push_back(std::move(object));
}

void SpriteRenderer::end() {
    mBegun = false;
    if (mSort) {
        // Ascending by negated depth, then by order of rendering: depths 1, 5, 5 come out as
        // second, third, first.
        std::ranges::sort(mToAdd, {}, [](const auto& object) {
            return std::pair(-object->batch.batchDepth, object->batch.batchIndex);
        });
    }
    mRendering.insert(mRendering.end(), mToAdd.begin(), mToAdd.end());
}

void SpriteRenderer::present() {
    // Backwards, so that a removal does not shift the children still to be checked.
    for (int i = mDisplay->numChildren() - 1; i >= 0; --i)
        if (i < mDisplay->numChildren() && !mDisplay->getChildAt(i)->batch.batchRefreshed)
            mDisplay->removeChildAt(i);

    int place = 0;
    for (const auto& object : mRendering) {
        // Children below `place` are settled, so an object found there was already placed in this
        // frame and is skipped.
        const bool isPlaced = object->parent() == mDisplay.get() && mDisplay->getChildIndex(*object) < place;
        if (!isPlaced) mDisplay->addChildAt(object, std::min(place++, mDisplay->numChildren()));
    }
}

void SpriteRenderer::dispose() {
    Diagnostics::assertFatal(!mBegun, "Cannot dispose of the renderer while it is begun, end it first!");
    mDisplay = nullptr;
    mRendering.clear();
    mToAdd.clear();
}

} // namespace brax
