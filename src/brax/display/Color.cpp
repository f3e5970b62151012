#include "brax/display/Color.hpp"

#include <algorithm>
#include <cmath>

#include "brax/util/StringUtils.hpp"
#include "platform/data/ByteArray.hpp"
#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Xml.hpp"

namespace brax {

const Color Color::RED(0xFF0000FF), Color::GREEN(0x008000FF), Color::BLUE(0x0000FFFF),
    Color::WHITE(0xFFFFFFFF), Color::BLACK(0x000000FF), Color::YELLOW(0xFFFF00FF), Color::PURPLE(0x800080FF),
    Color::PINK(0xFFC0CBFF), Color::ORANGE(0xFFA500FF), Color::BROWN(0x996600FF), Color::BEIGE(0xF5F5DCFF),
    Color::GRAY(0x808080FF), Color::GOLD(0xFFD700FF), Color::INDIGO(0x4B0082FF), Color::LIME(0x00FF00FF),
    Color::SILVER(0xC0C0C0FF), Color::TEAL(0x008080FF), Color::TURQUOISE(0x40E0D0FF),
    Color::FUSCHIA(0xFF00FFFF), Color::CYAN(0x00FFFFFF), Color::AQUA(0x00FFFFFF),
    Color::CORNFLOWER(0x6495EDFF);

void Color::describe(ClassBuilder<Color>& type) {
    type.name("com.ostrel.brax.display::Color").extends<ManagedObject>();
}

Color Color::fromHSV(double hue, double saturation, double value, unsigned alpha) {
    const auto unit = [](double x) { return x > 0 ? std::min(x, 1.0) : 0.0; };
    const double sector = std::isfinite(hue) ? (hue - 360 * std::floor(hue / 360)) / 60 : 0;
    const double chroma = unit(value) * unit(saturation);
    const double x = chroma * (1 - std::abs(std::fmod(sector, 2) - 1));
    const double sectors[6][3] = {{chroma, x, 0}, {x, chroma, 0}, {0, chroma, x},
                                  {0, x, chroma}, {x, 0, chroma}, {chroma, 0, x}};

    std::uint32_t rgb = 0;
    for (const double part : sectors[static_cast<int>(std::clamp(sector, 0.0, 5.0))])
        rgb = rgb << 8 | static_cast<unsigned>(std::floor((part + unit(value) - chroma) * 255 + 0.5));
    return Color(rgb << 8 | (alpha & 0xFF));
}

double Color::hue() const {
    const double r = red() / 255.0, g = green() / 255.0, b = blue() / 255.0;
    if (chroma() == 0) return 0;
    if (value() == r) return 60 * ((g - b) / chroma() + (g < b ? 6 : 0));
    if (value() == g) return 60 * ((b - r) / chroma() + 2);
    return 60 * ((r - g) / chroma() + 4);
}

double Color::saturation() const {
    return chroma() == 0 ? 0 : chroma() / value();
}

double Color::value() const {
    return std::max({red(), green(), blue()}) / 255.0;
}

double Color::chroma() const {
    return (std::max({red(), green(), blue()}) - std::min({red(), green(), blue()})) / 255.0;
}

bool Color::equals(const Object& other) const {
    const auto* color = dynamic_cast<const Color*>(&other);
    return color && color->mRGBAColor == mRGBAColor;
}

std::string Color::hexString() const {
    return StringUtils::uintToHex(mRGBAColor);
}

Xml Color::serialize(Xml, const PropertySerialMetadata*) const {
    return Xml::textNode(hexString());
}

void Color::deserialize(const Xml& element, const PropertySerialMetadata*) {
    mRGBAColor = static_cast<std::uint32_t>(Value(element.text()).toInt());
}

void Color::writeExternal(ByteArray& output) const {
    output.writeUnsignedInt(mRGBAColor);
}

void Color::readExternal(ByteArray& input) {
    mRGBAColor = input.readUnsignedInt();
}

} // namespace brax
