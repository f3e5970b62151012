/*
 * Each rebuild flattens the display tree into a list running from back to front, and links each
 * item by its key to its counterpart in the list before. The lists are swapped and the old one is
 * indexed before the walk, because newItem looks keys up in that index. addObject works out what
 * children inherit and passes the object through mask, clip and filters to addContent, which
 * either recurses or places a picture. An item's previous index refers to mPrevious, so it holds
 * only until the next rebuild or forgetPrevious.
 */
#include "platform/render/DrawList.hpp"

#include <bit>

#include "platform/display/Stage.hpp"

namespace platform {

namespace {

/// The lists start out with room for a busy frame, which has no time to spare for fresh memory.
constexpr std::size_t EXPECTED_ITEMS = 1500;

constexpr std::uint32_t FOCUS_COLOR = 0xFFE27A;
constexpr double FOCUS_MARGIN = 4;
constexpr double FOCUS_RADIUS = 12;
constexpr double FOCUS_LINE_WIDTH = 3;

// Rounds to the nearest step and caps at OPAQUE. An alpha that is not a number fails both
// comparisons and gives 0, which makes addObject drop the object with all its children.
int opacityOf(const ColorTransform& color) {
    const double alpha = color.alphaMultiplier * rows::OPAQUE + color.alphaOffset;
    return alpha >= rows::OPAQUE ? rows::OPAQUE : alpha > 0 ? static_cast<int>(alpha + 0.5) : 0;
}

bool changesColor(const ColorTransform& c) {
    return c.redMultiplier != 1 || c.greenMultiplier != 1 || c.blueMultiplier != 1 || c.redOffset != 0 ||
           c.greenOffset != 0 || c.blueOffset != 0;
}

} // namespace

DrawList::DrawList(Placer& placer, Compositor& compositor)
    : mPlacer(placer), mCompositor(compositor), mItems(EXPECTED_ITEMS), mPrevious(EXPECTED_ITEMS) {
    // Clearing keeps the memory that the sized constructor has already written to, and the swap in
    // rebuild passes it on from frame to frame.
    mItems.clear();
    mPrevious.clear();
}

void DrawList::rebuild(const Stage& stage, const Matrix& toTarget, const PixelRect& clip) {
    mToTarget = toTarget;
    std::swap(mItems, mPrevious);
    mItems.clear();
    indexPrevious();
    mPlacer.startPlacing();

    const Context root{.matrix = toTarget, .clip = clip};
    addObject(stage, root);
    // Added last, so that it lies in front of everything. It uses the root's own key, 0, and so
    // finds its counterpart in the next frame.
    if (const DisplayObject* focused = stage.framedObject()) addFocusFrame(*focused, root);
}

void DrawList::addObject(const DisplayObject& object, const Context& parent) {
    // A mask is not painted in its own place. addMasked reaches it directly from the object that
    // it masks, without this test.
    if (!object.visible() || object.isMask()) return;
    const ColorTransform& color = object.colorTransform();
    const int opacity = opacityOf(color);
    if (opacity == 0) return;

    // The key mixes the object's address into its parent's key, so moving an object to another
    // parent gives new keys to it and to what is below it.
    const Context context{keyBelow(parent.key, std::bit_cast<std::uintptr_t>(&object)),
                          object.matrix().then(parent.matrix),
                          changesColor(color) ? Tint::of(color).then(parent.tint) : parent.tint,
                          parent.clip,
                          parent.maskDepth,
                          parent.isFaded || opacity != rows::OPAQUE};
    // An index and not a reference, since the list may move in memory while the content is added.
    const std::size_t first = mItems.size();
    addMasked(object, context);
    if (opacity != rows::OPAQUE) fade(first, keyBelow(context.key, FADE), opacity);
}

void DrawList::addContent(const DisplayObject& object, const Context& context) {
    if (const Sprite* sprite = object.asSprite())
        for (const auto& child : sprite->children()) addObject(*child, context);
    else if (const Picture* picture = object.picture())
        addPicture(*picture, context);
}

void DrawList::addPicture(const Picture& picture, const Context& context) {
    const Rectangle box = context.matrix.transformBounds(picture.box());
    const PixelRect& clip = context.clip;
    // Written so that a matrix that is not finite fails too.
    const bool shows = box.x < clip.right() && box.y < clip.bottom() && box.right() > clip.x &&
                       box.bottom() > clip.y && box.width + box.height < 1e7 && !picture.box().isEmpty() &&
                       std::abs(context.matrix.determinant()) > 1e-6;
    // The determinant test drops a picture that the matrix squashes to a line or a point, and the
    // size test one that is blown up beyond reason.
    if (!shows) return;

    DrawItem& item = mItems.emplace_back(newItem(context.key));
    // Points into mPrevious, which does not change during the walk, so it stays valid while mItems
    // grows.
    const RasterPlacement* before =
        item.previous == DrawItem::NONE ? nullptr : &mPrevious[item.previous].placement;
    item.placement = mPlacer.place(picture, context.matrix, before, context.isFaded);
    item.bounds = item.placement.frame.intersection(clip);
    item.tint = context.tint;
}

void DrawList::addFocusFrame(const DisplayObject& object, Context context) {
    // A focused object under a hidden ancestor is not painted, so it gets no frame either.
    for (const DisplayObject* step = &object; step; step = step->parent())
        if (!step->visible()) return;
    const Rectangle bounds = object.getBounds(nullptr).inflated(FOCUS_MARGIN, FOCUS_MARGIN);
    // The box starts at 0 and its position goes into the matrix below, so a focused object that
    // only moves keeps the same frame picture.
    const Rectangle box{0, 0, std::round(bounds.width), std::round(bounds.height)};
    if (!mFocusFrame || mFocusFrame->box() != box)
        mFocusFrame.emplace(box, FOCUS_COLOR, FOCUS_RADIUS, FOCUS_LINE_WIDTH);
    context.matrix = Matrix{1, 0, 0, 1, bounds.x, bounds.y}.then(context.matrix);
    addPicture(*mFocusFrame, context);
}

std::uint64_t DrawList::keyBelow(std::uint64_t key, std::uint64_t step) {
    // The multiplication carries differences upwards, and the shift folds the high half back into
    // the low bits, which are the ones that pick a slot.
    const std::uint64_t product = (key ^ step) * 0x9E3779B97F4A7C15;
    return product ^ product >> 32;
}

DrawItem DrawList::newItem(std::uint64_t key) const {
    std::size_t slot = key & (mSlots.size() - 1);
    // Stops at the key or at a free slot. The free slot holds NONE, so its value serves as the
    // answer for a new item. If a key occurs twice, the earlier item is found.
    while (mSlots[slot] != DrawItem::NONE && mPrevious[mSlots[slot]].key != key)
        slot = (slot + 1) & (mSlots.size() - 1);
    return {.key = key, .previous = mSlots[slot]};
}

void DrawList::indexPrevious() {
    // A power of two lets a mask replace the modulo, and a table more than twice the item count
    // has free slots to end every search: 3 items get 8 slots, and none still get 1.
    mSlots.assign(std::bit_ceil(2 * mPrevious.size() + 1), DrawItem::NONE);
    for (int i = 0; i < std::ssize(mPrevious); ++i) {
        std::size_t slot = mPrevious[i].key & (mSlots.size() - 1);
        while (mSlots[slot] != DrawItem::NONE) slot = (slot + 1) & (mSlots.size() - 1);
        mSlots[slot] = i;
    }
}

} // namespace platform
