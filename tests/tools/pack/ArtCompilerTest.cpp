/*
 * Compiles small art libraries written as XML and checks the clips that come out, or the error
 * with its file and line. The expression test calls `tools::substitute` directly; the next one
 * shows such expressions at work in attributes. Tests of movement put a clip on a frame and
 * compare its geometry, so their expected numbers follow from the keys around that frame. Frames
 * count from 1.
 */
#include <gmock/gmock.h>

#include "pack/Expression.hpp"
#include "platform/text/TextField.hpp"
#include "support/Art.hpp"
#include "support/Errors.hpp"
#include "support/ReleaseParked.hpp"

using namespace platform;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using tests::makeArt;

namespace {

TEST(Expression, WorksOutArithmeticAndComparisons) {
    // Values are text: "007" is pasted unchanged, yet equals 7 in a comparison.
    const tools::Scope scope{{"i", "8"}, {"kind", "acid"}, {"code", "007"}};
    // With i = 8, 120 + 7 % 6 * 140 is 260 and floor(7 / 6) is 1. The remainder of -8 by 3 is 1,
    // where C++ gives -2. Angles are in degrees, and comparisons give 1 or 0. `i < 10` has to
    // compare numbers, since as text "8" sorts after "10". Equal arguments give equal `rand`
    // results.
    const std::pair<std::string, std::string> cases[] = {
        {"lvl${i}_${code}", "lvl8_007"},
        {"${120 + (i - 1) % 6 * 140} ${floor((i - 1) / 6)}", "260 1"},
        {"${i - 2 - 1} ${i / 2 / 2} ${-i % 3} ${1 / 3}", "5 2 1 0.333333"},
        {"${min(i, 3, 5)} ${max(i, 3)} ${abs(-.5)} ${sin(30)} ${cos(270)}", "3 8 0.5 0.5 0"},
        {"${kind == 'acid'}${kind != 'acid'}${kind == ''}${i < 10}${i >= 9}${code == 7}", "100101"},
        {"${rand(i) == rand(8)}${rand(1) == rand(2)}${rand(i) < 1}", "101"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(tools::substitute(text, scope), expected);
    for (const auto faulty :
         {"${j}", "${kind + 1}", "${i / 0}", "${(i}", "${i i}", "${}", "${i", "${tan(1)}"})
        EXPECT_THROW(tools::substitute(faulty, scope), std::exception) << faulty;
}

TEST(ArtCompiler, SpellsOutParametersRepeatsAndInserts) {
    const auto library = tests::compileArt(R"(
        <symbol name="Slide" params="length"><key frame="1" x="0"/><key frame="${length}" x="${length}"/></symbol>
        <symbol name="Hold"><action frame="rest" stop="true"/></symbol>
        <symbol name="Plate" params="width; height=${width / 2}"><area width="${width}" height="${height}"/></symbol>
        <repeat var="side" in="left right"><symbol name="Row_${side}">
          <label name="rest" frame="start+2"/><label name="start" frame="1"/><insert symbol="Hold"/>
          <repeat var="i" from="1" to="3">
            <clip name="p${i}" symbol="Plate" width="${i * 10}" if="${i != 2}"><insert symbol="Slide" length="7"/></clip>
          </repeat>
        </symbol></repeat>)");
    // `Slide`, `Hold` and `Plate` are only building material here and are not listed.
    EXPECT_THAT(library->symbolNames(), ElementsAre("Row_left", "Row_right"));

    const auto row = library->symbol("Row_right")->instantiate();
    // The last key of the inserted `Slide` is on frame 7, which sets the length. The condition
    // leaves out p2, hence two children.
    EXPECT_EQ(row->totalFrames(), 7);
    EXPECT_EQ(row->numChildren(), 2);
    // `rest` is start + 2, so frame 3, though it is declared before `start`. The inserted `Hold`
    // stops the clip there.
    row->playFrom(3);
    EXPECT_FALSE(row->isPlaying());
    row->stopAt(7);
    // On frame 7 `Slide` has moved the clip to x = 7. Its width is 3 * 10, and the height defaults
    // to half of that.
    EXPECT_EQ(row->clip("p3").boundsInParent(), (Rectangle{7, 0, 30, 15}));
}

TEST(ArtCompiler, CopiesInWhatItPlacesFromLibrariesThatItUses) {
    // `kit` and `base` use each other, and compiling has to end all the same. `Button` comes from
    // `kit` and must get its `Plate` from `base`, although this library has an empty `Plate` of
    // its own.
    const auto library = tests::compileArt(
        R"(<uses library="kit"/><symbol name="A"><clip name="b" symbol="Button" icon="Own"/></symbol>
           <symbol name="Own"><area width="3" height="3"/></symbol><symbol name="Plate"/>)",
        {{"../kit/library.xml", R"(<library packed="false"><uses library="base"/>
             <symbol name="Button" params="icon"><clip symbol="Plate"/><clip name="icon" symbol="${icon}"/></symbol>
           </library>)"},
         {"../base/library.xml", R"(<library><uses library="kit"/></library>)"},
         {"../base/more/plate.xml",
          R"(<library><symbol name="Plate"><drawing src="plate.svg"/></symbol></library>)"},
         {"../base/more/plate.svg", R"(<svg viewBox="-5 0 20 10"/>)"}});
    EXPECT_THAT(library->symbolNames(), ElementsAre("A", "Own", "Plate"));
    const auto clip = library->symbol("A")->instantiate();
    // This is the box of the drawing in `base`; the 3 by 3 `Own` lies within it.
    EXPECT_EQ(clip->boundsInParent(), (Rectangle{-5, 0, 20, 10}));
    EXPECT_EQ(clip->clip("b.icon").width(), 3);
}

TEST(ArtCompiler, TweensBetweenKeysThatInheritFromEachOther) {
    const auto clip = makeArt("A", R"(<symbol name="A" frames="30"><clip name="c" y="5" pivot="10 0">
        <key frame="3" x="0" ease="in"/><key frame="7" x="16" tint="#f00" ease="hold"/>
        <key frame="11" x="0" tintAmount="0"/><key frame="21" rotation="360" scale="3"/>
        <key frame="25" visible="false"/></clip></symbol>)");
    const auto at = [&](int frame) -> MovieClip& {
        clip->stopAt(frame);
        return clip->clip("c");
    };
    EXPECT_EQ(at(1).position(), (Point{0, 5}));
    // Frame 5 is halfway from key 3 to key 7, and easing in turns 0.5 into 0.25: x is 16 / 4, and
    // a quarter of the red tint is mixed in.
    EXPECT_EQ(at(5).position(), (Point{4, 5}));
    EXPECT_EQ(at(5).colorTransform(), (ColorTransform{0.75, 0.75, 0.75, 1, 255 / 4.0}));
    // `hold` keeps the values of key 7 up to the frame before key 11.
    EXPECT_EQ(at(10).x(), 16);
    // Halfway from key 11 to key 21 the clip is turned by 180 degrees and scaled by 2. The pivot
    // stays at (10, 5), and the local origin, 10 to its left, lands 20 to its right.
    EXPECT_NEAR(Point::distance(at(16).localToGlobal({10, 0}), {10, 5}), 0, 1e-9);
    EXPECT_NEAR(Point::distance(at(16).localToGlobal({0, 0}), {30, 5}), 0, 1e-9);
    // Visibility does not blend: it lasts until the frame before key 25.
    EXPECT_TRUE(at(24).visible());
    EXPECT_FALSE(at(30).visible());
}

TEST(ArtCompiler, StepsThePictureButShowsLabelsExactly) {
    const auto clip = makeArt("A", R"(<symbol name="A" step="3"><label name="on" frame="6"/>
        <clip name="c"><key frame="1" x="1"/><key frame="9" x="9"/></clip></symbol>)");
    std::vector<double> places;
    for (int frame = 1; frame <= 9; ++frame, clip->nextFrame()) places.push_back(clip->clip("c").x());
    // Steps of 3 would show frames 1, 4 and 7, but the label on 6 starts the count anew: 6 lasts
    // through 8, and 9 comes next.
    EXPECT_THAT(places, ElementsAre(1, 1, 1, 4, 4, 6, 6, 6, 9));
}

TEST(ArtCompiler, NeverShowsAMaskOrWhatItMasksAlone) {
    const tests::ReleaseParked parking;
    // The clip exists on frames 2 to 3 and its mask on 1 to 2, so they meet on frame 2 alone.
    const auto clip = makeArt("A", R"(<symbol name="A" frames="3">
        <clip name="c" mask="m" from="2"/><area name="m" to="2" width="1" height="1"/></symbol>)");
    EXPECT_EQ(clip->numChildren(), 0);
    clip->nextFrame();
    EXPECT_EQ(clip->clip("c").mask(), &clip->child<Shape>("m"));
    clip->nextFrame();
    EXPECT_EQ(clip->numChildren(), 0);
}

TEST(ArtCompiler, CollapsesTheWhiteSpaceOfAText) {
    const auto clip = makeArt("A", R"(<symbol name="A"><text name="t" width="300" height="80" align="right">
          Reach   the <span color="#5ff2c0">lift</span> <span color="#f00">now</span>. <br/> Mind &amp; go!
          <key frame="1" x="2"/></text></symbol>)");
    // Runs of blanks shrink to one, those around the break vanish, and the one between the two
    // spans stays.
    EXPECT_EQ(clip->child<TextField>("t").text(), "Reach the lift now.\nMind & go!");
    EXPECT_EQ(clip->child<TextField>("t").format().align, TextFormat::Align::RIGHT);
}

TEST(ArtCompiler, TakesAGroupOutOfAFileWithAllThatItRefersTo) {
    // `arm` needs `hand`, which needs `shade`, which needs `skin`, so references have to be
    // followed to the end.
    const auto clip = makeArt("A", R"(<symbol name="A"><drawing name="d" src="a.svg#arm"/></symbol>)",
                              {{"a.svg", R"svg(<svg viewBox="0 0 99 99"><defs>
            <linearGradient id="skin"><stop stop-color="red"/></linearGradient>
            <linearGradient id="shade" xlink:href="#skin"/><linearGradient id="unused"/></defs>
          <g id="body"><rect width="99" height="99"/></g>
          <g id="hand"><rect width="10" height="10" style="fill:url('#shade')"/></g>
          <g id="arm" data-box="20 0 30 10"><use href="#hand" x="20"/></g></svg>)svg"}});
    const Drawing& drawing = *clip->child<Shape>("d").drawing();
    EXPECT_EQ(drawing.box(), (Rectangle{20, 0, 30, 10}));
    // The hand is 10 wide and moved by 20, so it paints from 20 to 30. At 45 the box is empty;
    // `body` would have painted there, had it come along.
    EXPECT_TRUE(drawing.isPaintedAt({25, 5}));
    EXPECT_FALSE(drawing.isPaintedAt({45, 5}));
    EXPECT_THAT(drawing.svg(), Not(HasSubstr("unused")));
}

TEST(ArtCompiler, RefusesABrokenSourceWithFileAndLine) {
    // Each content goes into a symbol of 5 frames. Some close it and open another, to get a second
    // symbol or to reach the top level. Ranges include both ends, so a clip up to 3 and one from 3
    // meet on frame 3.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<clip></group>)", "malformed XML"},
        {R"(<clip x="1" x="2"/>)", "given twice"},
        {R"(<circle/>)", "<circle> is not allowed inside <symbol>"},
        {R"(<group><label name="a" frame="1"/></group>)", "<label> is not allowed inside <group>"},
        {R"(<clip colour="red"/>)", "no attribute \"colour\""},
        {R"(<clip><key frame="1" ease="slow"/></clip>)", "should be one of linear"},
        {R"(<clip x="far"/>)", "should be a number"},
        {R"(<clip tint="#12345"/>)", "should be a colour"},
        {R"(<clip x="${n}"/>)", "unknown name \"n\""},
        {R"(<area width="1"/>)", "needs the attribute \"height\""},
        {R"(<clip on="gone"/>)", "\"gone\" is no label"},
        {R"(<clip from="4" to="2"/>)", "exists on no frame"},
        {R"(<label name="a" frame="6"/>)", "frames 1 to 5, not 6"},
        {R"(<label name="a" frame="1"/><label name="a" frame="2"/>)", "defined twice"},
        {R"(<clip name="c" to="3"/><clip name="c" from="3"/>)", "two children are named \"c\" on frame 3"},
        {R"(<clip name="c" from="2"/><action frame="1" target="c" stop="true"/>)",
         "no child \"c\" on frame 1"},
        {R"(<clip name="c"/><action frame="1" target="c" stopAt="up"/>)", "no label or frame of A.c"},
        {R"(<area name="c" width="1" height="1"/><action frame="1" target="c" stop="true"/>)", "not a clip"},
        {R"(<clip mask="m"/>)", "no sibling is named \"m\""},
        {R"(<clip symbol="B"/>)", "no symbol \"B\""},
        {R"(<clip symbol="A"/>)", "placed inside itself"},
        {R"(<insert symbol="A"/>)", "inserted into itself"},
        {R"(<insert symbol="Part"/></symbol><symbol name="Part"><clip on="gone"/>)", "no label"},
        {R"(<clip symbol="T"/></symbol><symbol name="T" params="p">)", "needs the parameter \"p\""},
        {R"(</symbol><symbol name="A">)", "already defined"},
        {R"(</symbol><uses library="nowhere"/><symbol name="B">)", "no library \"nowhere\""},
        {R"(<drawing src="gone.svg"/>)", "there is no file"},
        {R"(<drawing src="a.svg#leg"/>)", "no top-level group \"leg\""},
        {R"(<drawing box="0 0 0 1"/>)", "a width and a height"},
    };
    for (const auto& [content, reason] : cases) {
        const std::string source = "<symbol name=\"A\" frames=\"5\">\n" + content + "\n</symbol>";
        EXPECT_THAT(tests::errorOf([&] {
                        tests::packArt(source, {{"a.svg", "<svg viewBox=\"0 0 1 1\"/>"}});
                    }),
                    AllOf(HasSubstr("library.xml:2: "), HasSubstr(reason)));
    }
}

TEST(ArtCompiler, RefusesADrawingThatIsBrokenOrReachesOutside) {
    // A drawing may refer only to ids within itself, each defined once; images, text and
    // references to other files are refused.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<g></svg>)", "malformed XML"},
        {R"(<image href="data:image/png,"/>)", "cannot hold <image>"},
        {R"(<text>a</text>)", "cannot hold <text>"},
        {R"(<use xlink:href="b.svg#c"/>)", "refers outside"},
        {R"x(<rect fill="url(file:///etc/passwd)"/>)x", "refers outside"},
        {R"(<style>@import "b.css";</style>)", "refers outside"},
        {R"x(<rect fill="url(#gone)"/>)x", "has no \"#gone\""},
        {R"(<g id="a"/><g id="a"/>)", "used twice"},
    };
    for (const auto& [content, reason] : cases) {
        const tests::ArtFiles files{{"a.svg", "<svg viewBox=\"0 0 1 1\">\n\n" + content + "</svg>"}};
        EXPECT_THAT(tests::errorOf([&] {
                        tests::packArt(R"(<symbol name="A"><drawing src="a.svg"/></symbol>)", files);
                    }),
                    AllOf(HasSubstr("a.svg:3: "), HasSubstr(reason)));
    }
}

} // namespace
