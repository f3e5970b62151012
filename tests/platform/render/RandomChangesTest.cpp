/*
 * Changes a display tree at random and checks after each frame that repainting only the changed
 * areas gives the same picture as repainting everything. RandomScene makes its choices from one
 * seeded generator, so a failing seed and frame can be run again. Two renderers draw the same
 * stage: one updates its buffer in part and present() copies the areas it reports to a screen, the
 * other is told to repaint all. The final frames change nothing, after which the screen must also
 * match a fresh snapshot.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/core/Parking.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/text/TextField.hpp"
#include "support/Shapes.hpp"

namespace {

using namespace platform;

/// A display tree that changes at random, in every way that shows.
class RandomScene {
public:
    // The first objects must exist before change() is called, since it picks from mObjects by a
    // remainder.
    explicit RandomScene(unsigned seed) : mRandom(seed) {
        for (int i = 0; i < 40; ++i) addObject();
    }

    Ref<Stage> stage = make<Stage>();

    // The limit must not be zero. Taking the remainder directly, without a standard distribution,
    // gives the same scene for a seed with any standard library.
    int below(std::size_t limit) { return static_cast<int>(mRandom() % limit); }

    void change() {
        DisplayObject& object = *mObjects[below(mObjects.size())];
        // Thirteen values have a case of their own; the other three choose the object that slide()
        // will move.
        switch (below(16)) {
            case 0:
                return addObject();
            case 1:
                return object.removeFromParent();
            case 2:
                // Moves the object to another parent, and also brings back one that was removed
                // earlier.
                return adopt(refTo(&object));
            case 3:
                return object.setVisible(below(4) > 0);
            case 4:
                return object.setAlpha(below(2) ? 1 : between(0, 1));
            case 5:
                // The present alpha is passed along as its multiplier, so that only the colours
                // change.
                return object.setColorTransform({between(0, 2), 1, 0.5, object.alpha(), 0, between(-99, 99)});
            case 6:
                // Half the time a quarter turn, otherwise any angle.
                return object.setRotation(below(2) ? below(4) * 90 : between(0, 360));
            case 7:
                return object.setScaleX(between(-2, 2));
            case 8:
                // Two times in three the mask is taken away. Otherwise any object may serve, even
                // the object itself or one off the stage.
                return object.setMask(below(3) ? nullptr : mObjects[below(mObjects.size())].get());
            case 9:
                return object.setClipRect(below(2) ? std::nullopt : std::optional(Rectangle{9, 5, 300, 200}));
            case 10:
                // The count is 0 or 1, so this either clears the filters or sets a single one.
                return object.setFilters(std::vector(below(2), someFilter()));
            case 11:
                if (auto* field = dynamic_cast<TextField*>(&object))
                    field->setText(std::to_string(below(9999)));
                return;
            case 12:
                if (Sprite* parent = object.parent())
                    parent->setChildIndex(object, below(parent->numChildren()));
                return;
            default:
                mSliding = &object;
        }
    }

    void slide() {
        // Rests in about one frame of four. The step of 0.3 downwards puts the object between
        // whole pixels.
        if (mSliding && below(4) > 0)
            mSliding->setPosition(mSliding->position() + Point{between(-9, 9), 0.3});
    }

private:
    // Takes one of a thousand even steps from low; high itself is not reached.
    double between(double low, double high) { return low + (high - low) * below(1000) / 1000; }

    Filter someFilter() {
        return {static_cast<Filter::Kind>(below(3)), between(0, 12), 0xFF8800, 0.8, {9, -14}};
    }

    void addObject() {
        // A later choice replaces an earlier one: one object in four becomes a sprite, and of the
        // rest one in eight is a text field.
        Ref<DisplayObject> object = make<Shape>(mDrawings[below(mDrawings.size())]);
        if (below(8) == 0) object = make<TextField>(200, 60, TextFormat{.size = 40});
        if (below(4) == 0) object = mSprites.emplace_back(make<Sprite>());
        object->setPosition({between(-30, 330), between(-30, 230)});
        mObjects.push_back(object);
        adopt(object);
    }

    void adopt(const Ref<DisplayObject>& object) {
        Sprite& parent = *mSprites[below(mSprites.size())];
        // The parent drawn may be the object itself or lie inside it, which would close a loop in
        // the tree. The stage takes the object then, as it is not among mObjects and so cannot be
        // moved.
        const bool wouldHoldItself = object->asSprite() && object->asSprite()->contains(parent);
        (wouldHoldItself ? *stage : parent).addChild(object);
    }

    std::mt19937 mRandom;
    std::vector<Ref<Drawing>> mDrawings{
        tests::plateOf(0x3D5182, {0, 0, 70, 70}), tests::plateOf(0x22335F, {-50, -40, 500, 300}),
        tests::drawingOf(R"(<circle r="50" fill="#5ff2c0" opacity=".7"/><circle r="20"/>)",
                         {-60, -60, 120, 120}),
        tests::drawingOf(R"(<path d="M0 0l14 5-9 9z" fill="#fff"/>)", {0, 0, 14, 14})};
    // Starts with the stage, so adopt() has a parent to choose from even for the first object.
    std::vector<Ref<Sprite>> mSprites{stage};
    std::vector<Ref<DisplayObject>> mObjects;
    // A plain pointer is enough, since mObjects keeps a reference to each object, also after its
    // removal from the tree.
    DisplayObject* mSliding = nullptr;
};

/// Copies what a host would present.
void present(const Bitmap& from, std::span<const PixelRect> changed, Bitmap& to) {
    // Copies nothing outside the reported areas, so a change that the renderer repaints but fails
    // to report stays stale on the screen and is caught.
    for (const PixelRect& rect : changed)
        for (int y = rect.y; y < rect.bottom(); ++y)
            std::copy_n(from.row(y) + rect.x, rect.width, to.view().pixels + y * to.width() + rect.x);
}

bool areSame(const Bitmap& a, const Bitmap& b) {
    // Compares the pixels as one block, which requires bitmaps of equal size.
    return std::memcmp(a.row(0), b.row(0), a.byteCount()) == 0;
}

TEST(RandomChanges, RepaintingWhatChangedGivesThePixelsOfRepaintingAll) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        RandomScene scene(seed);
        const int width = 350 + scene.below(300);
        const int height = 250 + scene.below(200);
        scene.stage->setWindowSize(width, height);
        // The buffer and the screen carry over from frame to frame, as a partial repaint relies on
        // what is already there.
        Bitmap buffer(width, height), screen(width, height), whole(width, height);
        Renderer partial, full;

        for (int frame = 0; frame < 170; ++frame) {
            // The last 20 of 170 frames leave the scene alone, to let the partial renderer settle.
            const bool isResting = frame >= 150;
            if (!isResting) {
                for (int changes = scene.below(4); changes > 0; --changes) scene.change();
                scene.slide();
            }
            present(buffer, partial.render(*scene.stage, buffer.view()), screen);
            full.repaintAll();
            full.render(*scene.stage, whole.view());
            ASSERT_TRUE(areSame(screen, whole)) << "seed " << seed << ", frame " << frame;
            releaseParked();
        }
        EXPECT_TRUE(areSame(screen, Renderer::snapshot(*scene.stage, width, height)))
            << "at rest, seed " << seed;
    }
}

} // namespace
