#include "platform/display/Shape.hpp"

#include <gmock/gmock.h>

#include "platform/display/Stage.hpp"
#include "platform/render/Renderer.hpp"
#include "support/Errors.hpp"
#include "support/Paths.hpp"
#include "support/Shapes.hpp"

namespace {

using namespace platform;
using testing::HasSubstr;

TEST(Shape, TakesThePointerAsItsHitModeSays) {
    const Rectangle box{-20, -20, 40, 40};
    const auto ring = tests::drawingOf(R"(<circle r="15" fill="none" stroke="red" stroke-width="6"/>)", box);
    const auto hits = [](const Shape& shape) {
        std::string answers;
        for (const Point point : {Point{-15, 0}, {0, 0}, {19.9, 19.9}, {21, 0}})
            answers += shape.showsAt(point) ? 'x' : '.';
        return answers;
    };
    EXPECT_EQ(hits(Shape(ring)), "x...");
    EXPECT_EQ(hits(Shape(ring, Shape::Hit::BOX)), "xxx.");
    EXPECT_EQ(hits(Shape(ring, Shape::Hit::NONE)), "....");
    EXPECT_EQ(hits(Shape(box)), "xxx.");
}

TEST(Drawing, KeepsItsUserCoordinatesWhateverItsRootSays) {
    for (const char* attributes :
         {"", R"(viewBox="0,0,5,5")", R"(viewBox="-50 0 99 30" width="1cm" height="9")"}) {
        const Drawing drawing("a.svg",
                              fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>
                                               <g opacity=".5"><rect x="-30" y="40" width="9" height="9"/></g>
                                             </svg>)",
                                          attributes),
                              {-40, 30, 30, 30});
        EXPECT_TRUE(drawing.isPaintedAt({-29.5, 40.5})) << attributes;
        EXPECT_FALSE(drawing.isPaintedAt({-30.5, 40.5})) << attributes;
        EXPECT_FALSE(drawing.isPaintedAt({-25, 49.5})) << attributes;
    }
}

TEST(Drawing, AShapeWithAnOpacityLooksLikeAGroupWithIt) {
    const auto paint = [](std::string_view around, std::string_view shape) {
        const auto stage = make<Stage>();
        stage->addChild(
            make<Shape>(tests::drawingOf(fmt::format(fmt::runtime(around), shape), {0, 0, 20, 20})));
        return Renderer::snapshot(*stage, 20, 20);
    };
    for (const char* around : {
             R"(<g fill="red">{}</g>)",
             R"(<g fill="none" stroke="red" stroke-width="4">{}</g>)",
             R"(<g fill="red" stroke="blue" stroke-width="4">{}</g>)",
             R"(<g fill="red" fill-opacity=".2">{}</g>)",
             R"(<g style="stroke: red; stroke-width: 4">{}</g>)",
             R"(<style>rect {{ stroke: red; stroke-width: 4 }}</style>{})",
             R"(<defs><g id="a">{}</g></defs><use href="#a" stroke="red" stroke-width="4"/>)",
         }) {
        EXPECT_TRUE(paint(around, R"(<rect x="4" y="4" width="9" height="9" opacity=".4"/>)") ==
                    paint(around, R"(<g opacity=".4"><rect x="4" y="4" width="9" height="9"/></g>)"))
            << around;
    }
}

TEST(Drawing, DamageIsAnErrorThatNamesTheFile) {
    for (const char* svg : {"", "<svg><g></svg>", "<html/>", "\x1f\x8b\x08", "<svg>\xff</svg>"}) {
        const Drawing drawing("cube.svg", svg, {0, 0, 10, 10});
        EXPECT_THAT(tests::errorOf([&] { drawing.check(); }), HasSubstr("cube.svg is damaged")) << svg;
    }
}

TEST(Drawing, LoadsNothingFromOutside) {
    const tests::TempFolder folder;
    const auto file = folder.write(
        "outside.svg", tests::drawingOf(R"(<rect id="r" width="9" height="9"/>)", {0, 0, 9, 9})->svg());
    const auto drawing = tests::drawingOf(
        fmt::format(R"(<image href="file://{0}" width="9" height="9"/><use href="{0}#r"/>)", file.string()),
        {0, 0, 9, 9});
    EXPECT_FALSE(drawing->isPaintedAt({4, 4}));
}

} // namespace
