#pragma once

#include "platform/art/SymbolData.hpp"
#include "platform/core/Object.hpp"
#include "platform/display/Picture.hpp"

namespace platform {

class MovieClip;

/// A piece of art from which clips are made: a timeline and all that it places. It never changes, and it
/// outlives its library if need be.
class Symbol : public std::enable_shared_from_this<Symbol> {
public:
    /// What one placement shows.
    struct Content {
        Ref<const Symbol> symbol;
        Ref<const Drawing> drawing;
        /// What its text fields share; see `TextField::sharePicture`.
        Ref<Ref<const Picture>> text;
    };

    /// `contents` has one item for each placement.
    Symbol(SymbolData data, std::vector<Content> contents);

    const std::string& name() const { return mData.name; }
    /// The C++ class of its instances; empty for a plain clip.
    const std::string& className() const { return mData.className; }
    int totalFrames() const { return mData.frames; }
    std::span<const FrameLabel> labels() const { return mData.labels; }

    /// A new clip of the symbol's class, fully set up. A class that `ArtClasses` lacks is an error.
    Ref<MovieClip> instantiate() const;
    /// The same art as plain clips throughout, whatever classes it names: for looking at art alone.
    Ref<MovieClip> instantiatePlain() const;
    /// Adds what an instance shows at a label, with the clips inside at "on" or their start. Of a plain clip
    /// without labels, which is a loop or a set of looks, it takes the pictures of all frames.
    void collectPictures(std::string_view label, const Matrix& matrix,
                         std::vector<PlacedPicture>& into) const;

    // For the clips that it makes.
    const SymbolData& data() const { return mData; }
    const Content& content(std::size_t placement) const { return mContents[placement]; }
    /// The indexes of the placements that are not the same on all frames.
    std::span<const std::size_t> changingPlacements() const { return mChanging; }
    /// The label of the frame or of the nearest labelled frame before it; null before the first.
    const FrameLabel* labelUpTo(int frame) const;
    std::span<const FrameAction> actionsOn(int frame) const;
    /// The frame whose keys give the picture; with a `step` it may lie a little before `frame`.
    int pictureFrame(int frame) const;
    /// Whether a clip that steps onto the frame from the one before shows or runs anything new, apart from
    /// the scripts that code adds. Coming round to the first frame always counts.
    bool changesOn(int frame) const { return frame <= 1 || frame > totalFrames() || mChangesOn[frame]; }
    /// The same for a clip that is not seen: whether it runs anything or its children come or go.
    bool changesUnseenOn(int frame) const {
        return frame <= 1 || frame > totalFrames() || !actionsOn(frame).empty() || appearsOrGoesOn(frame);
    }
    /// The bare object for a placement; a clip is still to be built.
    Ref<DisplayObject> makeChild(std::size_t placement, bool plain) const;

private:
    Ref<MovieClip> makeClip(bool plain) const;
    Ref<MovieClip> buildClip(bool plain) const;
    void collectPictures(int frame, bool ofAllFrames, const Matrix& matrix,
                         std::vector<PlacedPicture>& into) const;

    /// Whether a placement here or in a group appears or goes as a clip steps onto the frame.
    bool appearsOrGoesOn(int frame) const;
    /// Whether a placement here or in a group looks different on one picture's frame than on another's.
    bool looksDiffer(int picture, int before) const;

    SymbolData mData;
    std::vector<Content> mContents;
    std::vector<std::size_t> mChanging;
    /// Whether a placement here or in a group takes its look from the picture's frame.
    bool mPosesByFrame = false;
    std::vector<bool> mChangesOn;
};

} // namespace platform
