/*
 * Builds the keyframes of one child, sorted by frame. The attributes of the child make a starting
 * key, and each `<key>` then changes a copy of the one before it, so a value that is written once
 * holds until a later key replaces it.
 */
#include "pack/Keys.hpp"

#include "pack/FrameNames.hpp"

namespace tools {

using platform::KeyEase;
using platform::Keyframe;

namespace {

// Works on a copy, so what an attribute does not mention keeps its earlier value.
Keyframe changed(Keyframe key, Attributes& attributes) {
    const auto take = [&](std::string_view name, double& part) {
        part = attributes.number(name).value_or(part);
    };
    // The common scale comes before scaleX and scaleY, which may override it: scale="2" scaleX="3"
    // gives 3 by 2.
    if (const auto scale = attributes.number("scale")) key.scaleX = key.scaleY = *scale;
    if (const auto tint = attributes.color("tint")) {
        key.tint = *tint;
        // A tint with an amount of 0 would not show, so it gets the full amount unless tintAmount,
        // read below, says otherwise.
        if (key.tintAmount == 0) key.tintAmount = 1;
    }
    take("x", key.x);
    take("y", key.y);
    take("scaleX", key.scaleX);
    take("scaleY", key.scaleY);
    take("rotation", key.rotation);
    take("alpha", key.alpha);
    take("tintAmount", key.tintAmount);
    key.alpha = std::clamp(key.alpha, 0.0, 1.0);
    key.tintAmount = std::clamp(key.tintAmount, 0.0, 1.0);
    key.visible = attributes.flag("visible").value_or(key.visible);
    return key;
}

} // namespace

std::vector<Keyframe> readKeys(Attributes& child, const platform::SymbolData& timeline) {
    // Keys may be written in any order. The multimap sorts them by frame and keeps those of an
    // equal frame as written.
    std::multimap<int, Attributes> byFrame;
    for (const Element& item : child.element().children) {
        if (item.tag != "key") continue;
        Attributes attributes(item);
        const int frame = frameNamed(attributes.required("frame"), timeline, item);
        byFrame.emplace(frame, std::move(attributes));
    }

    Keyframe key = changed({}, child);
    if (byFrame.empty()) return {key};
    std::vector<Keyframe> keys;
    for (auto& [frame, attributes] : byFrame) {
        key = changed(key, attributes);
        key.frame = frame;
        // Unlike the other values, the ease is not inherited: a key without one is linear, even
        // after a "hold".
        key.ease = attributes.choice<KeyEase>("ease", "linear in out inOut back bounce hold")
                       .value_or(KeyEase::LINEAR);
        attributes.finishEmpty();
        keys.push_back(key);
    }
    return keys;
}

} // namespace tools
