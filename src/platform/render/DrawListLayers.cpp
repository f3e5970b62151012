// The effects that work on an object's whole picture. From the inside out: filters, clip, mask, alpha.

#include "platform/display/DisplayObject.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/Filtering.hpp"

namespace platform {

namespace {

/// A mask may hold an object that it masks itself.
constexpr int MAX_MASK_DEPTH = 4;
/// More items than this are taken to overlap without looking.
constexpr std::size_t MAX_ITEMS_COMPARED = 24;

// looksLike passes over what a layer holds, so the counts must match too; otherwise the same items
// grouped differently would pass as equal.
bool paintsTheSame(const DrawItem& a, const DrawItem& b) {
    return a.looksLike(b) && a.inside == b.inside && a.maskItems == b.maskItems;
}

} // namespace

// Adds the content with a wider clip, bakes it into one raster, and puts the filtered item in
// front of the content, which stays in the list for the next frame's comparison.
void DrawList::addFiltered(const DisplayObject& object, const Context& outer) {
    if (object.filters().empty()) return addContent(object, outer);

    Context context = outer;
    DrawItem item = newItem(keyBelow(context.key, FILTER));
    context.key = keyBelow(item.key, CONTENT);
    // The filters run one after another, each on the result of the last, so their reaches add up.
    int reach = 0;
    for (const Filter& filter : object.filters())
        reach += reachOf(item.filters.emplace_back(inPixels(filter, context.matrix)));

    // Paint just outside the clip can still blur or cast a shadow into it. With a reach of 12,
    // content up to 12 pixels outside is kept.
    context.clip = outer.clip.inflated(reach);
    const std::size_t first = mItems.size();
    addContent(object, context);
    const PixelRect content = boundsFrom(first);
    // Items with empty bounds may have been added, and they go too.
    if (content.isEmpty()) return mItems.resize(first);

    item.inside = static_cast<int>(mItems.size() - first);
    // Must come before the insertion below, which moves the items that this span looks at.
    bake(item, items().subspan(first), content.inflated(reach));
    // Back to the clip as it was: the extra margin was only there to feed the filters.
    item.bounds = item.placement.frame.intersection(outer.clip);
    mItems.insert(mItems.begin() + first, std::move(item));
}

/// Gives a filtered item its raster: the one that it had, unless something inside it has changed.
void DrawList::bake(DrawItem& item, std::span<const DrawItem> inside, const PixelRect& area) {
    if (item.previous != DrawItem::NONE) {
        const DrawItem& before = mPrevious[item.previous];
        // The content before follows its item directly in the old list. Bounds are part of the
        // comparison, so a picture inside that moves by one pixel forces a new raster.
        if (before.filters == item.filters &&
            std::ranges::equal(inside, previous().subspan(item.previous + 1, before.inside), paintsTheSame)) {
            item.placement = before.placement;
            return;
        }
    }
    // The area already holds the filters' whole reach, so this further pixel on each side stays
    // clear.
    const PixelRect framed = area.inflated(1);
    Bitmap bitmap(framed.width, framed.height);
    mCompositor.paint(inside, {bitmap.view().pixels, framed.width, framed});
    for (const Filter& filter : item.filters) applyFilter(filter, bitmap);
    item.placement.raster = std::make_shared<Raster>(bitmap);
    item.placement.frame = item.placement.raster->frame().moved(area.x, area.y);
}

// Leaves the layer first, then its content, then its mask. Both callbacks append to mItems, and
// the layer is put in front once their bounds are known.
template <class AddContent, class AddMask>
void DrawList::addThroughMask(Context context, Step step, AddContent addContent, AddMask addMask) {
    const std::uint64_t key = keyBelow(context.key, step);
    const std::size_t first = mItems.size();
    context.key = keyBelow(key, CONTENT);
    addContent(context);
    const PixelRect content = boundsFrom(first);
    const std::size_t firstOfMask = mItems.size();
    // A key apart from the content's, so that an object that occurs on both sides does not get the
    // same key twice.
    context.key = keyBelow(key, COVER);
    context.tint = {};
    addMask(context);

    DrawItem layer = newItem(key);
    // Nothing shows where either side is missing: content from 0 to 100 under a mask from 60 to
    // 200 leaves 60 to 100. An empty mask therefore removes the content as well.
    layer.bounds = content.intersection(boundsFrom(firstOfMask));
    if (layer.bounds.isEmpty()) return mItems.resize(first);
    layer.inside = static_cast<int>(mItems.size() - first);
    // Counts nested items too, like inside, which includes these.
    layer.maskItems = static_cast<int>(mItems.size() - firstOfMask);
    mItems.insert(mItems.begin() + first, std::move(layer));
}

void DrawList::addClipped(const DisplayObject& object, const Context& context) {
    if (!object.clipRect()) return addFiltered(object, context);

    const Rectangle& rect = *object.clipRect();
    // An upright rectangle stays one on the target, so narrowing the clip is enough and no layer
    // is needed.
    if (isUpright(context.matrix)) {
        Context inner = context;
        inner.clip = context.clip.intersection(nearestPixels(context.matrix.transformBounds(rect)));
        if (!inner.clip.isEmpty()) addFiltered(object, inner);
        return;
    }
    const auto addRect = [&](Context inner) {
        const double side = mSquare.box().width;
        // Stretches the shared 256-pixel square over the clip: a width of 100 scales it by 100 /
        // 256. An empty rectangle adds no mask item, and addThroughMask then drops the content.
        inner.matrix = Matrix{rect.width / side, 0, 0, rect.height / side, rect.x, rect.y}.then(inner.matrix);
        if (!rect.isEmpty()) addPicture(mSquare, inner);
    };
    addThroughMask(
        context, CLIP, [&](const Context& inner) { addFiltered(object, inner); }, addRect);
}

void DrawList::addMasked(const DisplayObject& object, const Context& context) {
    const DisplayObject* mask = object.mask();
    // At the limit the object is added without its mask, which ends the recursion of masks that
    // lead back to themselves.
    if (!mask || context.maskDepth == MAX_MASK_DEPTH) return addClipped(object, context);

    const auto addMask = [&](Context inner) {
        // The mask stands at its own place in the tree, not below the object that it masks.
        inner.matrix = mask->concatenatedMatrix().then(mToTarget);
        ++inner.maskDepth;
        addMasked(*mask, inner);
    };
    addThroughMask(
        context, MASK, [&](const Context& inner) { addClipped(object, inner); }, addMask);
}

/// Parts that overlap fade as one layer, so that none shows through another. Others fade each by itself.
void DrawList::fade(std::size_t first, std::uint64_t key, int opacity) {
    if (!overlap(first)) {
        // Skips what is inside a layer or a filtered item, since fading the outer item fades it
        // already. With OPAQUE at 255, 128 faded by 128 gives (16384 + 127) / 255 = 64.
        for (std::size_t i = first; i < mItems.size(); i += 1 + mItems[i].inside)
            mItems[i].opacity = (mItems[i].opacity * opacity + rows::OPAQUE / 2) / rows::OPAQUE;
        return;
    }
    // The content keeps the keys it has without this layer, so it is still matched when parts
    // begin or cease to overlap.
    DrawItem layer = newItem(key);
    layer.inside = static_cast<int>(mItems.size() - first);
    layer.bounds = boundsFrom(first);
    layer.opacity = opacity;
    mItems.insert(mItems.begin() + first, std::move(layer));
}

bool DrawList::overlap(std::size_t first) const {
    // Nested items count here as well, although only the outer ones are compared below.
    if (mItems.size() - first > MAX_ITEMS_COMPARED) return true;
    const auto next = [&](std::size_t i) { return i + 1 + mItems[i].inside; };
    for (std::size_t i = first; i < mItems.size(); i = next(i))
        for (std::size_t j = next(i); j < mItems.size(); j = next(j))
            if (mItems[i].bounds.intersects(mItems[j].bounds)) return true;
    return false;
}

PixelRect DrawList::boundsFrom(std::size_t first) const {
    PixelRect bounds;
    // The outer items are enough, as a layer's bounds already take in what shows of its inside.
    for (std::size_t i = first; i < mItems.size(); i += 1 + mItems[i].inside)
        bounds = bounds.union_(mItems[i].bounds);
    return bounds;
}

} // namespace platform
