/*
 * Checks tree helpers, tinting, coordinate conversion and sprite rendering against small display
 * trees built for each test. The DisplayUtils tests share one piece of art, made anew for each
 * test, and put it or further sprites on the fixture's stage where global coordinates or
 * visibility matter. The renderer test needs no stage: it clears, renders batches between begin
 * and end, presents, and reads the resulting children back as a string of names.
 */
#include "brax/display/DisplayUtils.hpp"

#include <gmock/gmock.h>

#include "brax/display/SpriteRenderer.hpp"
#include "platform/data/Value.hpp"
#include "support/Art.hpp"
#include "support/Errors.hpp"
#include "support/ReleaseParked.hpp"
#include "support/TestRuntime.hpp"

namespace brax {
namespace {

using platform::DisplayObject;
using platform::Point;
using platform::Sprite;

struct DisplayUtilsTest : tests::RuntimeTest {
    // There is no lvl2_mc, which gives the numbered lookup a gap. In the root's coordinates
    // inner_mc sits at (10 + 2 * 5, 20) = (20, 20).
    Ref<platform::MovieClip> art = tests::makeArt("Art", R"(<symbol name="Art" frames="20">
        <label name="a" frame="1"/><label name="b" frame="10"/><label name="c" frame="20"/>
        <clip name="lvl1_mc" x="10" y="20" scale="2"><clip name="inner_mc" x="5" frames="9"/></clip>
        <clip name="lvl3_mc" x="100"/>
      </symbol>)");
};

TEST_F(DisplayUtilsTest, FindsLabelsAndNumberedChildren) {
    EXPECT_EQ(DisplayUtils::findFrame(*art, "b"), 10);
    // Only label names count: "3" does not fall back to frame number 3.
    EXPECT_EQ(DisplayUtils::findFrame(*art, "3"), -1);
    EXPECT_EQ(DisplayUtils::findNextFrameLabel(*art, 10)->name, "c");
    // The search starts strictly after the given frame, so the label on frame 20 does not find
    // itself.
    EXPECT_FALSE(DisplayUtils::findNextFrameLabel(*art, 20));
    EXPECT_FALSE(DisplayUtils::findLabelByFrame(*art, 5));

    // The number replaces the percent sign. A missing clip keeps its place as an empty entry, so
    // lvl3_mc is at index 2 and not moved up to 1.
    const auto clips = DisplayUtils::buildClipList(*art, "lvl%_mc", 1, 3);
    EXPECT_FALSE(clips.getAt(1));
    EXPECT_EQ(clips.getAt(2)->name(), "lvl3_mc");
}

TEST_F(DisplayUtilsTest, TintsByWhatTheMultipliersLeave) {
    art->setColorTransform({0.5, 0.5, 0.5});
    // Each offset is the channel times what its multiplier leaves: 255 * 0.5 rounds to 128, 128 *
    // 0.5 is 64. With false, the multipliers drop to 0 and the colour is added in full.
    DisplayUtils::tintClip(*art, 0xFF8000);
    EXPECT_EQ(art->colorTransform(), (platform::ColorTransform{0.5, 0.5, 0.5, 1, 128, 64, 0}));
    DisplayUtils::tintClip(*art, 0xFF8000, false);
    EXPECT_EQ(art->colorTransform(), (platform::ColorTransform{0, 0, 0, 1, 255, 128, 0}));
}

TEST_F(DisplayUtilsTest, WalksTheWholeTree) {
    auto& inner = art->clip("lvl1_mc.inner_mc");
    EXPECT_FALSE(DisplayUtils::isObjectVisible(inner));
    stage.addChild(art);
    host.runFrames(3);
    EXPECT_TRUE(DisplayUtils::isObjectVisible(inner));
    EXPECT_EQ(DisplayUtils::getDisplayObjectPath(*art), "[object Stage]>" + art->toString() + ">");

    DisplayUtils::stopTree(*art);
    DisplayUtils::setPropertyTree(*art, "mouseEnabled", false);
    // No object here is expected to have this property; the walk must pass over it without
    // throwing.
    DisplayUtils::setPropertyTree(*art, "nothing", 1);
    host.runFrames(3);
    // Stopping must hold the clip on its first frame through the three frames just run, whatever
    // it reached before.
    EXPECT_EQ(inner.currentFrame(), 1);
    EXPECT_FALSE(inner.mouseEnabled());
}

TEST_F(DisplayUtilsTest, AReparentedObjectStaysWhereItWas) {
    const auto inner = refTo(&art->clip("lvl1_mc.inner_mc"));
    DisplayUtils::reparentObject(inner, art->clip("lvl3_mc"));
    // The point (20, 20) seen from lvl3_mc, which stands at (100, 0), is (-80, 20).
    EXPECT_EQ(inner->position(), (Point{-80, 20}));
}

TEST_F(DisplayUtilsTest, ACopiedTransformPutsTheTargetOverTheSource) {
    const auto source = make<Sprite>();
    source->setX(10);
    source->setScaleX(2);
    source->setRotation(90);
    const auto parent = make<Sprite>();
    parent->setX(100);
    parent->setScaleY(0.5);
    const auto target = make<Sprite>();
    stage.addChild(source);
    stage.addChild(parent);
    parent->addChild(target);

    DisplayUtils::copyTransform(*source, *target, true);
    // Three points that are not on one line pin down position, rotation and scale together, in
    // spite of the parent's own offset and uneven scale.
    for (const Point local : {Point{}, Point{1, 0}, Point{0, 1}}) {
        const Point want = source->localToGlobal(local);
        const Point got = target->localToGlobal(local);
        EXPECT_NEAR(got.x, want.x, 1e-9) << local.x << "," << local.y;
        EXPECT_NEAR(got.y, want.y, 1e-9) << local.x << "," << local.y;
    }
    // An absolute value, so that the comparison above cannot pass with both sprites in the same
    // wrong place.
    EXPECT_NEAR(target->localToGlobal({}).x, 10, 1e-9);
}

TEST(SpriteRenderer, ShowsWhatWasRenderedInOrderAndTouchesNothingElse) {
    // Declared first and therefore destroyed last, after the renderer and the sprites.
    const tests::ReleaseParked parking;
    SpriteRenderer renderer;
    std::map<char, Ref<Sprite>> sprites;
    for (const char name : {'a', 'b', 'c', 'x'}) (sprites[name] = make<Sprite>())->setName({name});
    using Batch = std::vector<std::pair<char, double>>;
    const auto frame = [&](bool sort, const std::vector<Batch>& batches) {
        renderer.clear();
        for (const Batch& batch : batches) {
            renderer.begin(sort);
            for (const auto& [name, depth] : batch) renderer.render(sprites[name], depth);
            renderer.end();
        }
        renderer.present();
        std::string names;
        for (const auto& child : renderer.display()->children()) names += child->name();
        return names;
    };

    // Greater depths come first, and equal depths keep the order of rendering: a stays before c.
    EXPECT_EQ(frame(true, {{{'a', 5}, {'b', 10}, {'c', 5}}}), "bac");
    renderer.display()->addChild(sprites['x']);
    // Presenting drops the foreign child x. Sorting stays within a batch, so a at depth 99 still
    // follows c of the earlier batch.
    EXPECT_EQ(frame(true, {{{'c', 0}}, {{'a', 99}}}), "ca");
    // Without sorting, depths are ignored, and a sprite rendered twice keeps its first place.
    EXPECT_EQ(frame(false, {{{'a', 0}, {'b', 9}, {'a', 0}, {'c', 0}}}), "abc");

    const auto revision = DisplayObject::revision();
    frame(false, {{{'a', 0}, {'b', 0}, {'c', 0}}});
    // Presenting the same sprites in the same order must not count as a change to the display
    // tree.
    EXPECT_EQ(DisplayObject::revision(), revision);

    renderer.begin();
    EXPECT_EQ(tests::errorOf([&] { renderer.dispose(); }),
              "Assertion failed. Cannot dispose of the renderer while it is begun, end it first!");
}

} // namespace
} // namespace brax
