/*
 * Tests a color's channel packing, its conversion to hue, saturation and value, and its stored
 * forms. The number order differs by method: constructor and text put alpha last, argbColor() puts
 * it first.
 */
#include "brax/display/Color.hpp"

#include <gmock/gmock.h>

#include "platform/data/ByteArray.hpp"
#include "platform/data/Xml.hpp"

namespace brax {
namespace {

TEST(Color, RepacksItsChannels) {
    Color color;
    color.setArgbColor(0x80112233);
    EXPECT_EQ(color.toString(), "0x11223380");
    // The top byte is ignored here, so alpha stays 0x80. The green value exceeds a byte and ends
    // up as 0xFF without spilling into red.
    color.setRgbColor(0xFF123456);
    color.setGreen(0x1FF);
    EXPECT_EQ(color.argbColor(), 0x8012FF56);
}

TEST(Color, GoesToHueSaturationAndValueAndBack) {
    const std::pair<std::uint32_t, double> hues[] = {{0xFF0000FF, 0},      {0xFFFF00FF, 60},
                                                     {0x00FFFFFF, 180},    {0x0000FFFF, 240},
                                                     {0xFF0080FF, 329.88}, {0x777777FF, 0}};
    for (const auto& [rgba, hue] : hues) {
        const Color color(rgba);
        EXPECT_NEAR(color.hue(), hue, 0.01);
        EXPECT_EQ(Color::fromHSV(color.hue(), color.saturation(), color.value()).rgbaColor(), rgba);
    }
    EXPECT_TRUE(Color::fromHSV(120, 1, 0.5).equals(Color::GREEN));

    Color rose(0xFF008040);
    rose.setValue(0.5);
    // Half of 255 rounds to 0x80, blue shrinks in proportion from 0x80 to 0x40, and alpha keeps
    // its 0x40.
    EXPECT_EQ(rose.rgbaColor(), 0x80004040);
}

TEST(Color, IsStoredAsOneNumber) {
    Color read;
    for (const char* text : {"<c>0xFF0000FF</c>", "<c>4278190335</c>"}) {
        read.deserialize(Xml::parse(text), nullptr);
        EXPECT_TRUE(read.equals(Color::RED)) << text;
    }

    ByteArray bytes;
    Color::GOLD.writeExternal(bytes);
    EXPECT_EQ(bytes.length(), 4u);
    // Writing leaves the position at the end, so it must be rewound before reading.
    bytes.setPosition(0);
    read.readExternal(bytes);
    EXPECT_TRUE(read.equals(Color::GOLD));
}

} // namespace
} // namespace brax
