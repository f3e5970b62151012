/*
 * Holds a timeline with the content of its placements, and makes clips or flat lists of pictures
 * from it; `mContents` runs parallel to `mData.placements`. The constructor works out beforehand
 * which children change and on which frames, drawing on the finished results of nested groups.
 * `instantiate` and `instantiatePlain` make a clip and have it build itself from this symbol,
 * while `collectPictures` walks the placements directly and makes an object only for a text that
 * has no picture yet.
 */
#include "platform/art/Symbol.hpp"

#include <fmt/format.h>

#include "platform/art/ArtClasses.hpp"
#include "platform/core/Error.hpp"
#include "platform/display/Drawing.hpp"
#include "platform/text/TextField.hpp"

namespace platform {

namespace {

Ref<TextField> makeTextField(const TextData& text, Ref<TextField::SharedPicture> shared) {
    auto field = make<TextField>(text.width, text.height, text.format);
    field->setInput(text.input);
    field->setDisplayAsPassword(text.password);
    field->setAutoSize(text.autoSize);
    field->restrict = text.restriction;
    field->maxChars = text.maxChars;
    field->setRuns(text.runs);
    // Every field made from one text placement gets the same holder, so they can share one
    // picture.
    field->sharePicture(std::move(shared));
    return field;
}

} // namespace

Symbol::Symbol(SymbolData data, std::vector<Content> contents)
    : mData(std::move(data)), mContents(std::move(contents)) {
    for (std::size_t i = 0; i < mData.placements.size(); ++i) {
        const Placement& placement = mData.placements[i];
        if (placement.kind == Placement::Kind::TEXT)
            mContents[i].text = std::make_shared<TextField::SharedPicture>();
        // A group is looked at on this symbol's own frame, so changes inside it count here. A
        // `CLIP` is left out, as its inner timeline does not follow this frame.
        const bool changesInside =
            placement.kind == Placement::Kind::GROUP && !mContents[i].symbol->mChanging.empty();
        if (placement.keys.size() > 1 || !placement.spans.empty() || changesInside) mChanging.push_back(i);
        mPosesByFrame |= placement.keys.size() > 1 ||
                         (placement.kind == Placement::Kind::GROUP && mContents[i].symbol->mPosesByFrame);
    }
    // One slot more than there are frames lets a frame number be its own index. Frame 1 stays
    // true, as it has no frame before it to compare with.
    mChangesOn.assign(static_cast<std::size_t>(std::max(mData.frames, 1)) + 1, true);
    for (int frame = 2; frame <= mData.frames; ++frame)
        mChangesOn[frame] = !actionsOn(frame).empty() || appearsOrGoesOn(frame) ||
                            (mPosesByFrame && looksDiffer(pictureFrame(frame), pictureFrame(frame - 1)));
}

bool Symbol::looksDiffer(int picture, int before) const {
    if (picture == before) return false;
    for (std::size_t i = 0; i < mData.placements.size(); ++i) {
        const Placement& placement = mData.placements[i];
        // A single key gives the same look on every frame, so such a placement needs no
        // comparison.
        if (placement.keys.size() > 1) {
            const Look look = lookAt(placement.keys, placement.pivot, picture);
            const Look earlier = lookAt(placement.keys, placement.pivot, before);
            if (look.matrix != earlier.matrix || look.color != earlier.color ||
                look.visible != earlier.visible)
                return true;
        }
        if (placement.kind == Placement::Kind::GROUP && mContents[i].symbol->looksDiffer(picture, before))
            return true;
    }
    return false;
}

bool Symbol::appearsOrGoesOn(int frame) const {
    for (std::size_t i = 0; i < mData.placements.size(); ++i) {
        const Placement& placement = mData.placements[i];
        if (placement.existsOn(frame) != placement.existsOn(frame - 1)) return true;
        if (placement.kind == Placement::Kind::GROUP && mContents[i].symbol->appearsOrGoesOn(frame))
            return true;
    }
    return false;
}

Ref<MovieClip> Symbol::instantiate() const {
    return buildClip(false);
}

Ref<MovieClip> Symbol::instantiatePlain() const {
    return buildClip(true);
}

void Symbol::collectPictures(std::string_view label, const Matrix& matrix,
                             std::vector<PlacedPicture>& into) const {
    // An unknown label falls back to frame 1. A symbol with neither labels nor a class gives the
    // children of all its frames, though their looks are still those of that one frame.
    const auto found = std::ranges::find(mData.labels, label, &FrameLabel::name);
    const bool ofAllFrames = mData.labels.empty() && className().empty();
    collectPictures(found == mData.labels.end() ? 1 : found->frame, ofAllFrames, matrix, into);
}

void Symbol::collectPictures(int frame, bool ofAllFrames, const Matrix& matrix,
                             std::vector<PlacedPicture>& into) const {
    for (std::size_t i = 0; i < mContents.size(); ++i) {
        const Placement& placement = mData.placements[i];
        const Look look = lookAt(placement.keys, placement.pivot, frame);
        if (!look.visible || !(ofAllFrames || placement.existsOn(frame))) continue;
        const Content& content = mContents[i];
        // The child's own matrix applies first, then that of its parent.
        const Matrix placed = look.matrix.then(matrix);
        if (content.drawing)
            into.push_back({content.drawing, placed});
        else if (placement.kind == Placement::Kind::GROUP)
            content.symbol->collectPictures(frame, ofAllFrames, placed, into);
        else if (content.symbol)
            content.symbol->collectPictures("on", placed, into);
        else if (content.text && (*content.text || makeChild(i, true)->picture()))
            into.push_back({*content.text, placed});
    }
}

Ref<MovieClip> Symbol::buildClip(bool plain) const {
    auto clip = makeClip(plain);
    // `shared_from_this` needs this symbol to be owned by a shared pointer, as `ArtLibrary` makes
    // it.
    clip->build(shared_from_this(), plain, {});
    return clip;
}

Ref<MovieClip> Symbol::makeClip(bool plain) const {
    // A plain clip skips the class lookup, so it runs no art class's constructor and cannot fail
    // for an unknown class. Otherwise such a name fails here, when a clip is made, and not when
    // the symbol is parsed.
    if (plain || className().empty()) return std::make_shared<MovieClip>();
    if (const auto factory = ArtClasses::find(className())) return factory();
    throw Error(fmt::format("The symbol {} names the unknown class {}.", name(), className()));
}

Ref<DisplayObject> Symbol::makeChild(std::size_t index, bool plain) const {
    const Placement& placement = mData.placements[index];
    const auto inTabOrder = [&](Ref<InteractiveObject> object) {
        if (placement.tabIndex) object->tabIndex = placement.tabIndex;
        return object;
    };

    Ref<DisplayObject> child;
    switch (placement.kind) {
        case Placement::Kind::DRAWING:
            child = make<Shape>(mContents[index].drawing, placement.hit);
            break;
        case Placement::Kind::AREA:
            child = make<Shape>(placement.area);
            break;
        case Placement::Kind::TEXT:
            child = inTabOrder(makeTextField(*placement.text, mContents[index].text));
            break;
        case Placement::Kind::CLIP:
        case Placement::Kind::GROUP:
            // The nested clip is only constructed here; unlike `buildClip`, this does not call
            // `build` on it.
            child = inTabOrder(mContents[index].symbol->makeClip(plain));
            break;
    }
    child->setName(placement.name);
    if (!placement.filters.empty()) child->setFilters(placement.filters);
    return child;
}

// Gives the last label on or before the frame, or null if the first label comes later.
const FrameLabel* Symbol::labelUpTo(int frame) const {
    const auto next = std::ranges::upper_bound(mData.labels, frame, {}, &FrameLabel::frame);
    return next == mData.labels.begin() ? nullptr : &next[-1];
}

std::span<const FrameAction> Symbol::actionsOn(int frame) const {
    // The search relies on actions being in frame order, which `decodeSymbol` checks. A frame
    // without actions gives an empty span.
    return std::ranges::equal_range(mData.actions, frame, {}, &FrameAction::frame);
}

int Symbol::pictureFrame(int frame) const {
    // Wherever a clip is likely to rest, on a label or an action, the picture is exact.
    if (mData.step == 1 || !actionsOn(frame).empty()) return frame;
    const FrameLabel* label = labelUpTo(frame);
    // Rounds down to a multiple of the step, counted from the latest label or else from frame 1.
    // With a step of 4 and a label on 10, frame 17 gives 17 - 7 % 4 = 14. Counting from the label
    // makes the label's own frame exact.
    return frame - (frame - (label ? label->frame : 1)) % mData.step;
}

} // namespace platform
