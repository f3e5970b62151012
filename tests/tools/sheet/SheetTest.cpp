/*
 * Checks how a symbol is posed, drawn on a contact sheet and searched for texts that overflow. A
 * small lamp symbol is compiled from XML, the options choose its poses through Poser, and
 * ContactSheet or TextCheck then works on the result. The lamp has an inner clip with a longer
 * timeline, so each pose is described by two frame numbers.
 */
#include <gmock/gmock.h>

#include "sheet/ContactSheet.hpp"
#include "sheet/TextCheck.hpp"
#include "support/Art.hpp"
#include "support/Errors.hpp"
#include "support/ReleaseParked.hpp"

namespace {

using namespace tools;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view LAMP = R"(
  <symbol name="Lamp" class="NotLinkedIn" frames="9">
    <label name="off" frame="1" hold="true"/>
    <label name="on" frame="5"/>
    <clip name="glow_mc" frames="20">
      <drawing box="-50 -50 20 20"><rect x="-50" y="-50" width="20" height="20" fill="red"/></drawing>
      <text name="late_txt" from="15" width="40" height="20" size="16">Far too many words</text>
    </clip>
  </symbol>)";

SheetOptions optionsOf(std::vector<std::string> arguments) {
    // The two leading arguments are there in each call, so a test names just what it varies.
    arguments.insert(arguments.begin(), {"Art", "out.png"});
    return SheetOptions::parse(arguments);
}

TEST(Sheet, PosesASymbolAsTheOptionsSay) {
    const tests::ReleaseParked parking;
    const auto lamp = tests::compileArt(LAMP)->symbol("Lamp");
    const auto moments = [&](std::vector<std::string> arguments) {
        const SheetOptions options = optionsOf(std::move(arguments));
        std::string frames;
        for (const Pose& pose : Poser(*lamp, options.choices[0].label, options).poses())
            frames +=
                fmt::format("{}/{} ", pose.clip->currentFrame(), pose.clip->clip("glow_mc").currentFrame());
        return frames;
    };
    // Without options there is one pose for each label, at its first frame.
    EXPECT_EQ(moments({}), "1/1 5/1 ");
    // The lamp ends at frame 9 while its inner clip runs on, so 12 gives 9/12.
    EXPECT_EQ(moments({"--frames", "3,12"}), "3/3 9/12 ");
    // Steps start at the label's frame 5 and stop at the lamp's last frame, 9.
    EXPECT_EQ(moments({"Lamp:on", "--every", "2"}), "5/1 7/3 9/5 ");
    // The lamp stands at 5 while the inner clip steps from 1 to 11; 21 would be past its 20
    // frames.
    EXPECT_EQ(moments({"Lamp:on", "--inside", "glow_mc", "--every", "10"}), "5/1 5/11 ");
    EXPECT_THAT(tests::errorOf([&] { moments({"--scale", "big"}); }), HasSubstr("--scale takes a number"));
}

TEST(Sheet, DrawsEachPoseWholeAndReportsTextsThatDoNotFit) {
    const auto lamp = tests::compileArt(LAMP)->symbol("Lamp");
    ContactSheet sheet(2);
    sheet.add("Lamp", Poser(*lamp, "", optionsOf({})).poses());
    const platform::Bitmap picture = sheet.draw(false).at(0);
    // At scale 2 the 20 by 20 square covers 40 by 40 pixels in each of two poses. It lies at
    // negative coordinates, so a cell that began at 0 would cut it off.
    EXPECT_EQ(std::count(picture.row(0), picture.row(picture.height()), 0xFFFF0000), 2 * 40 * 40);

    TextCheck texts;
    // The text first appears in frame 15 of the inner clip, so a check of first frames alone would
    // miss it.
    texts.check(*lamp);
    EXPECT_THAT(texts.faults(),
                ElementsAre(HasSubstr("Lamp.glow_mc.late_txt: \"Far too many words\" needs")));
}

} // namespace
