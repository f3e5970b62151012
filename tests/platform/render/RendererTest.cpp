/*
 * Paints small stages into a bitmap and checks single pixels, the size of the repainted area, the
 * pictures rasterised and the memory held. The fixture keeps one renderer and one window bitmap
 * through a test, so what render() returns depends on the frames before it. Renderer::snapshot()
 * supplies a picture to compare with that does not come from the fixture's renderer. Expected
 * colours and edges follow from shapes at round coordinates, on a stage that is black unless a
 * test colours it.
 */
#include "platform/render/Renderer.hpp"

#include <gmock/gmock.h>

#include "platform/art/Symbol.hpp"
#include "platform/core/Parking.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/TextField.hpp"
#include "support/Art.hpp"
#include "support/Errors.hpp"
#include "support/Shapes.hpp"

namespace {

using namespace platform;
using tests::plateOf;

// From the highest byte down, a pixel holds alpha, red, green and blue.
constexpr Pixel BLACK = 0xFF000000;
constexpr Pixel WHITE = 0xFFFFFFFF;
constexpr Pixel RED = 0xFFFF0000;

class RendererTest : public testing::Test {
protected:
    RendererTest() { resize(940, 640); }

    void resize(int width, int height) {
        stage->setWindowSize(width, height);
        // The bitmap must keep the size the stage was told, so both are changed together.
        window = Bitmap(width, height);
    }

    const Renderer::Statistics& render() {
        renderer.render(*stage, window.view());
        return renderer.statistics();
    }

    static Ref<Shape> add(Sprite& parent, Ref<Drawing> drawing, Point position = {}) {
        auto shape = make<Shape>(std::move(drawing));
        shape->setPosition(position);
        parent.addChild(shape);
        return shape;
    }

    Ref<Sprite> addSprite() {
        auto sprite = make<Sprite>();
        stage->addChild(sprite);
        return sprite;
    }

    Ref<Stage> stage = make<Stage>();
    // Centred on its own origin, so its position is its centre and its edge lies 30 units away.
    Ref<Drawing> disc = tests::drawingOf(R"(<circle r="30" fill="red"/>)", {-30, -30, 60, 60});
    Renderer renderer;
    Bitmap window;
};

TEST_F(RendererTest, RepaintsOnlyWhatHasChanged) {
    add(*stage, plateOf(0xFFFFFF, {0, 0, 940, 640}));
    const auto cube = add(*stage, plateOf(0xFF0000, {0, 0, 70, 70}), {100, 100});
    add(*stage, disc, {500, 500});
    EXPECT_EQ(render().pixelsRepainted, 940 * 640);
    // Nothing changed since the frame before, so nothing is painted.
    EXPECT_EQ(render().pixelsRepainted, 0);

    make<Sprite>()->setX(5);
    EXPECT_EQ(render().pixelsRepainted, 0) << "a change off the stage";
    cube->setX(110);
    // The old and new places together cover 80 by 70 pixels, or 5600. The bound of 6375 leaves a
    // little room for the edges but not for a repaint of the disc.
    EXPECT_LT(render().pixelsRepainted, 85 * 75);
    EXPECT_EQ(window.at(109, 100), WHITE);
    EXPECT_EQ(window.at(110, 100), RED);
    // Moves the disc below the cube. They do not overlap, yet at most the area of one of them may
    // be repainted.
    stage->setChildIndex(*stage->getChildAt(2), 1);
    EXPECT_LT(render().pixelsRepainted, 85 * 75) << "a change of order";
}

TEST_F(RendererTest, FitsTheStageToADenseWindowAndCutsItOffThere) {
    stage->setColor(0xFF0000);
    stage->setWindowSize(600, 320);
    add(*stage, plateOf(0xFFFFFF, {-200, 0, 1400, 640}));
    const Bitmap picture = Renderer::snapshot(*stage, 1200, 640, 2);
    // The stage is 940 by 640 and fits the height of 640 at scale 1, which leaves (1200 - 940) / 2
    // = 130 pixels on each side. It thus spans columns 130 to 1069; the plate is wider but must be
    // cut off there, with the stage's colour beside it.
    EXPECT_EQ(picture.at(129, 0), RED);
    EXPECT_EQ(picture.at(130, 0), WHITE);
    EXPECT_EQ(picture.at(1069, 639), WHITE);
    EXPECT_EQ(picture.at(1070, 639), RED);
}

TEST_F(RendererTest, TilesShowNoSeamsAtAnyWindowSizeAtRestOrSliding) {
    const auto room = addSprite();
    // Half clear, so that an overlap shows as well as a gap.
    const auto tile = tests::drawingOf(R"(<path d="M-35-35h70v70h-70z" fill="#fff" fill-opacity=".502"/>)",
                                       {-35, -35, 70, 70});
    for (int i = 0; i < 16 * 12; ++i) {
        const auto shape = add(*room, tile, {i % 16 * 70.0 - 40, i / 16 * 70.0 - 45});
        // Turned and mirrored squares cover the same area, but their edges are computed
        // differently, which is where a seam could appear.
        shape->setRotation(i % 4 * 90);
        if (i % 3 == 0) shape->setScaleX(-1);
    }
    for (int width = 301; width < 2000; width += 131) {
        resize(width, width * 640 / 940);
        for (const double x : {0.0, 0.5, 1.3, 2.4}) {
            room->setPosition({x, x / 2});
            render();
            // One pixel inside a tile serves as the measure; others counts the pixels that differ
            // from it.
            const Pixel glass = window.at(width / 2, 5);
            int others = 0;
            // Looks at each of the first 200 rows and then at every 50th, leaving out two columns
            // at either side.
            for (int y = 0; y < window.height(); y += y < 200 ? 1 : 50)
                others += width - 4 - std::count(window.row(y) + 2, window.row(y) + width - 2, glass);
            // White at .502 over black gives 128, or 0x80. A gap would be darker and an overlap
            // lighter.
            ASSERT_EQ(glass, 0xFF808080);
            ASSERT_EQ(others, 0) << width << " wide, moved by " << x;
        }
    }
}

TEST_F(RendererTest, ATweenRasterisesAFewTimesAndEndsSharp) {
    const auto shape = add(*stage, disc, {200, 200});
    int rasterised = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        shape->setScaleX(frame / 35.0);
        shape->setScaleY(frame / 35.0);
        shape->setRotation(frame);
        shape->setX(200 + frame * 0.37);
        rasterised += render().picturesRasterised;
    }
    // Sixty different sizes and angles have to get by with a few pictures, reused at other scales.
    EXPECT_LE(rasterised, 5);
    // The last scale is 60 / 35, so the radius is about 51.4 and the lower edge lies near row 251:
    // row 248 is inside, row 255 outside.
    EXPECT_EQ(window.at(222, 248), RED);
    EXPECT_EQ(window.at(222, 255), BLACK);
    // After some frames at rest, the reused picture must have given way to one drawn at the exact
    // size.
    for (int frame = 0; frame < 10; ++frame) render();
    EXPECT_TRUE(window == Renderer::snapshot(*stage, 940, 640));
}

TEST_F(RendererTest, SlowMotionGoesBetweenPixels) {
    const auto shape = add(*stage, disc, {200, 200});
    std::vector<Pixel> edge;
    for (const double x : {200.0, 200.1, 200.2, 200.3, 200.4}) {
        shape->setX(x);
        render();
        // Column 230 begins just where the disc ends at x = 200. Each further tenth covers more of
        // that pixel, so its red, and with it the whole number, must grow.
        edge.push_back(window.at(230, 200));
    }
    EXPECT_LT(edge[2], edge[3]);
    EXPECT_LT(edge[3], edge[4]);
}

TEST_F(RendererTest, TheCacheStaysBounded) {
    for (int i = 0; i < 30; ++i) {
        // Each round makes a new drawing that fills the window. At four bytes a pixel that is
        // about 2.4 million bytes, so thirty of them would far exceed the limit of 18 MiB unless
        // old ones are let go.
        const auto screen = add(*stage, tests::drawingOf(R"(<circle r="1100"/>)", {0, 0, 940, 640}));
        EXPECT_LT(render().cacheBytes, 18u << 20);
        screen->removeFromParent();
    }
    releaseParked();
}

TEST_F(RendererTest, APlateIsKeptWithoutItsEvenMiddleAndLooksTheSame) {
    const std::string plate =
        R"(<rect x="-200" y="-100" width="400" height="200" rx="30" fill="#48c" fill-opacity=".6"
                                       stroke="#fff" stroke-width="4"/><path d="M-180 40h350v30h-350z" fill="red"/>)";
    // A speck in the middle, hidden under the disc, keeps the twin whole.
    const auto play = [&](const std::string& elements) {
        const auto sprite = addSprite();
        add(*sprite, tests::drawingOf(elements, {-210, -110, 420, 220}));
        add(*sprite, disc);
        // Makes the size returned at the end count only the pictures of this run.
        renderer.dropCaches();
        std::vector<Bitmap> pictures;
        // In turn: unscaled, shrunk at a fractional place, mirrored, turned at a slant, and a
        // quarter turn at half a pixel.
        for (const Matrix& m : {Matrix{1, 0, 0, 1, 470, 320},
                                {0.9, 0, 0, 0.8, 400.3, 300.6},
                                {-1.1, 0, 0, 1, 30, 90},
                                {0.8, 0.5, -0.5, 0.8, 470, 320},
                                {0, 1, -1, 0, 470.5, 320}}) {
            sprite->setMatrix(m);
            // Red is multiplied by m.d, which differs between some of the matrices, so the
            // recolouring is tested along with the placing.
            sprite->setColorTransform({m.d, 1, 1, 1, 40, 0, 0, 0});
            render();
            pictures.push_back(window);
        }
        sprite->removeFromParent();
        return std::pair(pictures, renderer.statistics().cacheBytes);
    };
    const auto [folded, foldedBytes] = play(plate);
    const auto [whole, wholeBytes] = play(plate + R"(<circle r="3"/>)");
    // The saving may not cost a single pixel in any of the five placings.
    EXPECT_TRUE(folded == whole);
    EXPECT_LT(foldedBytes, wholeBytes / 2);
    releaseParked();
}

TEST_F(RendererTest, ArtThatWasForecastOpensWithoutBeingDrawnAndKeepsItsOwnTexts) {
    const auto symbol = tests::compileArt(R"(<symbol name="Card">
      <label name="toOn" frame="1"/><label name="on" frame="9" hold="true"/>
      <clip name="card" x="200" y="100">
        <key frame="toOn" scale="0.8" alpha="0.2"/><key frame="on" scale="1" alpha="1"/>
        <drawing box="0 0 500 400"><circle r="500" fill="red"/></drawing>
        <text name="title" width="200" height="40">Melt it</text>
      </clip>
    </symbol>)")
                            ->symbol("Card");
    const auto forecast = std::make_shared<Stage::Forecast>(stage);
    // Gathers the pictures needed up to the label "on" before any instance of the symbol is on the
    // stage.
    symbol->collectPictures("on", {}, forecast->pictures);
    stage->forecast = forecast;
    // Gives the renderer a few idle frames in which to prepare the forecast pictures.
    for (int frame = 0; frame < 5; ++frame) render();

    const auto card = symbol->instantiate();
    stage->addChild(card);
    for (int frame = 1; frame < 20; ++frame) {
        card->stopAt(frame);
        // Covers the card's growth from 0.8 to full size and the frames after it, all without
        // drawing anything new.
        EXPECT_EQ(render().picturesRasterised, 0) << frame;
    }
    const Bitmap before = window;
    const auto other = symbol->instantiate();
    // A second instance gets another text. The first must keep its own picture and look as before.
    other->child<TextField>("card.title").setText("Boil it");
    EXPECT_NE(other->child<TextField>("card.title").picture(),
              card->child<TextField>("card.title").picture());
    EXPECT_TRUE(before == Renderer::snapshot(*stage, 940, 640));
}

TEST_F(RendererTest, ColourTransformsApplyFromTheInsideOut) {
    const auto sprite = addSprite();
    add(*sprite, plateOf(0x804020, {0, 0, 50, 50}))->setColorTransform({0.5, 1, 1, 1, 0, 16, -64, 0});
    sprite->setColorTransform({1, 4, 1, 1, 32, 0, 48, 0});
    render();
    // Inside, 80 40 20 becomes 64, 80 and -32. Outside, red is 64 + 32 = 96, green 80 * 4 is
    // capped at 255, and blue is -32 + 48 = 16. Cutting blue off at zero between the two steps
    // would give 48 instead.
    EXPECT_EQ(window.at(10, 10), 0xFF60FF10);
    sprite->setAlpha(0.5);
    render();
    EXPECT_EQ(window.at(10, 10), 0xFF308008);
}

TEST_F(RendererTest, OverlappingPartsFadeAsOne) {
    const auto sprite = addSprite();
    add(*sprite, plateOf(0xFFFFFF, {0, 0, 50, 50}));
    add(*sprite, plateOf(0xFF0000, {25, 0, 50, 50}));
    sprite->setAlpha(0.5);
    render();
    EXPECT_EQ(window.at(10, 10), 0xFF808080);
    // Here red lies over white. Fading each part by itself would let the white shine through,
    // giving C04040; fading the finished group gives the same as red alone at column 60.
    EXPECT_EQ(window.at(40, 10), 0xFF800000);
    EXPECT_EQ(window.at(60, 10), 0xFF800000);
}

TEST_F(RendererTest, MasksAndClipsCutAnObjectOff) {
    const auto plate = add(*stage, plateOf(0xFFFFFF, {-100, -100, 200, 200}), {200, 200});
    const auto shown = [&] {
        render();
        std::string answers;
        // Five sample points answer with "x" for white, "." for black and "?" for anything
        // between.
        for (const auto& [x, y] : {std::pair{200, 200}, {218, 218}, {226, 200}, {200, 226}, {250, 200}})
            answers += window.at(x, y) == WHITE ? 'x' : window.at(x, y) == BLACK ? '.' : '?';
        return answers;
    };
    plate->setMask(add(*stage, disc, {200, 200}).get());
    // The disc reaches 30 from (200, 200). The point (218, 218) is about 25.5 away and shows,
    // while (250, 200) does not.
    EXPECT_EQ(shown(), "xxxx.");
    plate->mask()->setX(235);
    // With the mask's centre at 235, the points at columns 200 are too far off and (250, 200)
    // comes into view.
    EXPECT_EQ(shown(), ".xx.x");
    plate->mask()->setX(200);
    plate->setClipRect(Rectangle{-22, -22, 44, 44});
    // The clip reaches 22 to each side: 218 lies within, 226 beyond.
    EXPECT_EQ(shown(), "xx...");
    plate->setRotation(45);
    // The clip turns with the plate into a diamond reaching about 31 along the axes. The points at
    // 226 are now inside, and (218, 218) falls out, since 18 + 18 is more than 31.
    EXPECT_EQ(shown(), "x.xx.");
}

TEST_F(RendererTest, FiltersSpreadBeyondTheObject) {
    const auto plate = add(*stage, plateOf(0xFFFFFF, {0, 0, 60, 60}), {100, 100});
    plate->setFilters({{Filter::Kind::SHADOW, 0, 0xFF0000, 0.5, {10, 5}}});
    render();
    EXPECT_EQ(window.at(159, 159), WHITE);
    // The plate ends at pixel 159 both ways. Shifted by 10 and 5, the shadow's last pixel is (169,
    // 164), and half-strength red over black gives 0x80.
    EXPECT_EQ(window.at(169, 164), 0xFF800000);
    EXPECT_EQ(window.at(169, 165), BLACK);

    plate->setFilters({{Filter::Kind::GLOW, 8, 0x0000FF}});
    render();
    EXPECT_EQ(window.at(100, 130), WHITE);
    // Just outside the edge the glow has somewhat under half its strength. Subtracting black
    // leaves the blue channel alone.
    EXPECT_NEAR(window.at(99, 130) - BLACK, 118, 8);
    // The glow must be equally strong beside the plate and below it.
    EXPECT_EQ(window.at(99, 130), window.at(130, 160));

    plate->setFilters({{Filter::Kind::BLUR, 8}});
    render();
    EXPECT_EQ(window.at(130, 130), WHITE);
    // A blurred edge passes through about half brightness at the border; this pixel is the first
    // one inside, hence a little more.
    EXPECT_NEAR(window.at(100, 130) & 0xFF, 137, 8);
    EXPECT_EQ(window.at(85, 130), BLACK);
    // An empty sprite shows nothing, so adding it must not cause the filtered plate to be painted
    // again.
    stage->addChild(make<Sprite>());
    EXPECT_EQ(render().pixelsRepainted, 0);
}

TEST_F(RendererTest, FramesTheFocusOnlyAfterTheTabKey) {
    const auto button = addSprite();
    add(*button, plateOf(0xFFFFFF, {100, 100, 80, 40}));
    stage->setFocus(button.get());
    render();
    // Three pixels above the button, where only a frame could show. Setting the focus from code
    // alone does not bring one up.
    EXPECT_EQ(window.at(140, 97), BLACK);
    stage->showFocusFrame();
    render();
    EXPECT_NE(window.at(140, 97), BLACK);
    stage->setFocus(nullptr);
    render();
    EXPECT_EQ(window.at(140, 97), BLACK);
}

TEST_F(RendererTest, ADamagedDrawingFailsOnceAndTheRestIsPainted) {
    // The markup breaks off after "<svg", so the drawing can only fail when it is first needed.
    add(*stage, make<Drawing>("lift.svg", "<svg", Rectangle{0, 0, 70, 70}));
    add(*stage, disc, {200, 200});
    EXPECT_THAT(tests::errorOf([&] { render(); }), testing::HasSubstr("lift.svg"));
    // The failed frame still counts as unpainted, so this one covers the whole window, and the
    // error is not raised again.
    EXPECT_EQ(render().pixelsRepainted, 940 * 640);
    EXPECT_EQ(window.at(200, 200), RED);
}

TEST_F(RendererTest, ExtremeSizesCostLittleMemory) {
    const auto shape = add(*stage, disc, {470, 320});
    // Zero and the tiny scales leave next to nothing to draw, the huge ones far more than a
    // window. The last, 3000, makes a radius of 90000, which covers the corner tested below.
    for (const double scale : {0.0, 1e-9, 1e-3, 1e300, 3000.0}) {
        shape->setMatrix({scale, 0, 0, scale, 470, 320});
        for (int frame = 0; frame < 10; ++frame) EXPECT_LT(render().cacheBytes, 18u << 20) << scale;
    }
    EXPECT_EQ(window.at(0, 0), RED);
}

} // namespace
