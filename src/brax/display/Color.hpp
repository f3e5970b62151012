#pragma once

#include <cstdint>

#include "brax/content/ISerializable.hpp"
#include "brax/object/IEquatable.hpp"
#include "brax/object/ManagedObject.hpp"

namespace brax {

/// A colour packed as 0xRRGGBBAA. Channels run from 0 to 255, and a setter takes the low byte.
class Color final : public ManagedObject, public IEquatable, public ISerializable {
public:
    static const Color RED, GREEN, BLUE, WHITE, BLACK, YELLOW, PURPLE, PINK, ORANGE, BROWN, BEIGE, GRAY, GOLD,
        INDIGO, LIME, SILVER, TEAL, TURQUOISE, FUSCHIA, CYAN, AQUA, CORNFLOWER;

    static void describe(ClassBuilder<Color>& type);

    explicit Color(std::uint32_t rgba = 0x000000FF) : mRGBAColor(rgba) {}
    /// The hue is in degrees and wraps; saturation and value are kept from 0 to 1.
    static Color fromHSV(double hue, double saturation, double value, unsigned alpha = 255);

    std::uint32_t rgbaColor() const { return mRGBAColor; }
    std::uint32_t rgbColor() const { return mRGBAColor >> 8; }
    std::uint32_t argbColor() const { return alpha() << 24 | rgbColor(); }
    void setRgbaColor(std::uint32_t rgba) { mRGBAColor = rgba; }
    void setRgbColor(std::uint32_t rgb) { mRGBAColor = rgb << 8 | alpha(); }
    void setArgbColor(std::uint32_t argb) { mRGBAColor = argb << 8 | argb >> 24; }

    unsigned red() const { return channel(24); }
    unsigned green() const { return channel(16); }
    unsigned blue() const { return channel(8); }
    unsigned alpha() const { return channel(0); }
    void setRed(unsigned red) { setChannel(24, red); }
    void setGreen(unsigned green) { setChannel(16, green); }
    void setBlue(unsigned blue) { setChannel(8, blue); }
    void setAlpha(unsigned alpha) { setChannel(0, alpha); }

    double hue() const;
    double saturation() const;
    double value() const;
    double chroma() const;
    unsigned brightness() const { return (red() + green() + blue()) / 3; }
    void setHue(double hue) { mRGBAColor = fromHSV(hue, saturation(), value(), alpha()).mRGBAColor; }
    void setSaturation(double saturation) {
        mRGBAColor = fromHSV(hue(), saturation, value(), alpha()).mRGBAColor;
    }
    void setValue(double value) { mRGBAColor = fromHSV(hue(), saturation(), value, alpha()).mRGBAColor; }

    bool equals(const Object& other) const override;
    /// "0xRRGGBBAA".
    std::string hexString() const;
    std::string toString() const override { return hexString(); }

    Xml serialize(Xml element, const PropertySerialMetadata* description) const override;
    void deserialize(const Xml& element, const PropertySerialMetadata* description) override;
    void writeExternal(ByteArray& output) const override;
    void readExternal(ByteArray& input) override;

private:
    unsigned channel(int shift) const { return mRGBAColor >> shift & 0xFF; }
    void setChannel(int shift, unsigned byte) {
        mRGBAColor = (mRGBAColor & ~(0xFFu << shift)) | (byte & 0xFF) << shift;
    }

    std::uint32_t mRGBAColor;
};

} // namespace brax
