#pragma once

#include "platform/render/Compositor.hpp"
#include "platform/render/RoundedBox.hpp"

namespace platform {

class DisplayObject;
class Stage;

/// The display tree flattened into draw items, and the items of the time before.
class DrawList {
public:
    DrawList(Placer& placer, Compositor& compositor);

    /// Nothing shows outside `clip`.
    void rebuild(const Stage& stage, const Matrix& toTarget, const PixelRect& clip);
    /// Lets go of the items of the time before, and so of their rasters.
    void forgetPrevious() { mPrevious.clear(); }
    void clear() { mItems.clear(); }

    std::span<const DrawItem> items() const { return mItems; }
    std::span<const DrawItem> previous() const { return mPrevious; }

private:
    /// What an object takes over from its ancestors.
    struct Context {
        std::uint64_t key = 0;
        Matrix matrix;
        Tint tint;
        PixelRect clip;
        int maskDepth = 0;
        bool isFaded = false;
    };

    /// The steps from an object's key to those of the items that its effects add. What comes under a mask
    /// or a filter gets a new key, and so is repainted.
    enum Step : std::uint64_t { FILTER = 1, CLIP, MASK, FADE, CONTENT, COVER };

    void addObject(const DisplayObject& object, const Context& parent);
    void addContent(const DisplayObject& object, const Context& context);
    void addFiltered(const DisplayObject& object, const Context& outer);
    void addMasked(const DisplayObject& object, const Context& context);
    void addClipped(const DisplayObject& object, const Context& context);
    void addPicture(const Picture& picture, const Context& context);
    void addFocusFrame(const DisplayObject& object, Context context);

    template <class AddContent, class AddMask>
    void addThroughMask(Context context, Step step, AddContent addContent, AddMask addMask);
    void fade(std::size_t first, std::uint64_t key, int opacity);
    bool overlap(std::size_t first) const;
    void bake(DrawItem& item, std::span<const DrawItem> inside, const PixelRect& area);

    static std::uint64_t keyBelow(std::uint64_t key, std::uint64_t step);
    DrawItem newItem(std::uint64_t key) const;
    PixelRect boundsFrom(std::size_t first) const;
    void indexPrevious();

    Placer& mPlacer;
    Compositor& mCompositor;
    Matrix mToTarget;
    std::vector<DrawItem> mItems;
    std::vector<DrawItem> mPrevious;
    /// A hash table, with open addressing, of the indexes of `mPrevious`.
    std::vector<int> mSlots;
    RoundedBox mSquare{{0, 0, 256, 256}, 0xFFFFFF};
    std::optional<RoundedBox> mFocusFrame;
};

} // namespace platform
