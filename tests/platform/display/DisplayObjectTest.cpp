/*
 * Checks the geometry of display objects, hit testing, the stage's fit to its window and the
 * movement of focus. boxIn builds the scenes: sprites around a shape with a declared box, so
 * expected bounds and hits follow from plain arithmetic. Sizes, positions, masks and focus are set
 * on live objects, and each check depends on the state left by the steps before it.
 */
#include <gmock/gmock.h>

#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/FocusEvent.hpp"
#include "support/ReleaseParked.hpp"

using namespace platform;

namespace {

// The parent holds the sprite as well, so a caller may ignore the returned reference.
Ref<Sprite> boxIn(Sprite& parent, const Rectangle& box) {
    auto sprite = make<Sprite>();
    sprite->addChild(make<Shape>(box));
    parent.addChild(sprite);
    return sprite;
}

TEST(DisplayObject, KeepsItsTurnAndItsFlipThroughScaleZero) {
    const auto sprite = make<Sprite>();
    sprite->setRotation(450);
    // At scale zero the matrix no longer tells which way the x axis points, so the rotation has to
    // be remembered apart from it to be right again at -2.
    sprite->setScaleX(0);
    sprite->setScaleX(-2);
    EXPECT_DOUBLE_EQ(sprite->rotation(), 90);
    EXPECT_DOUBLE_EQ(sprite->scaleX(), -2);
    // The point is scaled to (-2, 0), and the quarter turn takes it to (0, -2).
    EXPECT_NEAR(sprite->localToGlobal({1, 0}).y, -2, 1e-9);

    const Matrix before = sprite->matrix();
    // Values that are not finite must be ignored, and so must a width for a sprite without
    // content, as there is nothing to scale.
    sprite->setX(NAN);
    sprite->setScaleY(INFINITY);
    sprite->setWidth(10);
    EXPECT_EQ(sprite->matrix(), before);
}

TEST(DisplayObject, MeasuresDeclaredBoxesInAnySpace) {
    const auto stage = make<Stage>();
    const auto outer = boxIn(*stage, {0, 0, 10, 10});
    const auto inner = boxIn(*outer, {0, 0, 10, 20});
    inner->setPosition({30, 0});
    inner->setVisible(false);
    outer->setPosition({100, 50});
    // The content spans x 0 to 40, with the invisible inner box included, so a width of 80 doubles
    // the x scale. That puts the inner box at 100 + 30 * 2 = 160 on the stage, 20 wide.
    outer->setWidth(80);

    EXPECT_EQ(outer->boundsInParent(), (Rectangle{100, 50, 80, 20}));
    EXPECT_EQ(inner->getBounds(nullptr), (Rectangle{160, 50, 20, 20}));
    EXPECT_EQ(outer->getBounds(inner.get()), (Rectangle{-30, 0, 40, 20}));
    // Stage x 140 is local x 20, in the gap between the boxes 0 to 10 and 30 to 40: inside the
    // bounds, but on no shape. At 165 only the invisible box lies there, and at 115 the visible
    // one does.
    EXPECT_TRUE(outer->hitTestPoint({140, 55}));
    EXPECT_FALSE(outer->hitTestPoint({140, 55}, true));
    EXPECT_FALSE(outer->hitTestPoint({165, 55}, true));
    EXPECT_TRUE(outer->hitTestPoint({115, 55}, true));
}

TEST(DisplayObject, IsHitOnlyInsideItsClipAndItsMask) {
    const auto stage = make<Stage>();
    const auto masked = boxIn(*stage, {0, 0, 100, 100});
    auto mask = make<Shape>(Rectangle{0, 0, 50, 100});
    // The mask now covers x 20 to 70, and the clip below keeps y under 40. A hit needs both: (10,
    // 10) fails the mask and (60, 50) the clip.
    mask->setX(20);
    masked->setMask(mask.get());
    masked->setClipRect(Rectangle{0, 0, 100, 40});

    EXPECT_TRUE(masked->hitTestPoint({60, 10}, true));
    EXPECT_FALSE(masked->hitTestPoint({10, 10}, true));
    EXPECT_FALSE(masked->hitTestPoint({60, 50}, true));

    // The masked sprite does not keep its mask alive. Once the mask is gone it must count as
    // unmasked, so the point refused above is hit.
    mask.reset();
    EXPECT_EQ(masked->mask(), nullptr);
    EXPECT_TRUE(masked->hitTestPoint({10, 10}, true));
}

TEST(Stage, FitsTheWindowOrTakesItsSize) {
    const auto stage = make<Stage>();
    int resizes = 0;
    stage->addEventListener(Event::RESIZE, stage.get(), [&] { ++resizes; });
    // The stage is 940 wide, and twice that is 1880, which leaves 200 pixels to split: hence scale
    // 2 and an x offset of 100. The stage's own size stays the same.
    stage->setWindowSize(2080, 1280);
    EXPECT_EQ(stage->toWindow(), (Matrix{2, 0, 0, 2, 100, 0}));
    EXPECT_EQ(stage->stageWidth(), 940);

    stage->setScaleMode(Stage::ScaleMode::NO_SCALE);
    stage->setWindowSize(500, 400);
    EXPECT_EQ(stage->toWindow(), Matrix{});
    EXPECT_EQ(stage->stageWidth(), 500);
    // Fitting the first window raised no RESIZE, because only the scale changed.
    EXPECT_EQ(resizes, 1);
}

TEST(Stage, LetsAListenerDivertTheFocusAndLosesItWithItsHolder) {
    // Declared first, so it is destroyed last, after the stage and the sprites.
    const tests::ReleaseParked parking;
    const auto stage = make<Stage>();
    const auto first = boxIn(*stage, {});
    const auto second = boxIn(*stage, {});
    const auto third = boxIn(*stage, {});
    stage->setFocus(first.get());
    first->addEventListener(FocusEvent::FOCUS_OUT, stage.get(), [&] { stage->setFocus(third.get()); });
    // The listener on `first` moves the focus to `third` while setFocus(second) is still under
    // way. The outer call has to notice this and give up, so `second` must never hear that it
    // gained the focus.
    second->addEventListener(FocusEvent::FOCUS_IN, stage.get(), [] { ADD_FAILURE(); });

    stage->setFocus(second.get());
    EXPECT_EQ(stage->focus(), third.get());
    third->removeFromParent();
    EXPECT_EQ(stage->focus(), nullptr);
}

} // namespace
