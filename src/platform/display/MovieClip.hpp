#pragma once

#include <span>
#include <variant>

#include "platform/art/SymbolData.hpp"
#include "platform/audio/SoundTransform.hpp"
#include "platform/display/Sprite.hpp"

namespace platform {

class Symbol;

/// A frame as an argument: its number, from 1, or its label. It borrows the label's text.
class Frame {
public:
    Frame(int number) : mFrame(number) {}
    Frame(std::string_view label) : mFrame(label) {}
    Frame(const char* label) : mFrame(std::string_view(label)) {}
    Frame(const std::string& label) : mFrame(std::string_view(label)) {}

    bool isLabel() const { return std::holds_alternative<std::string_view>(mFrame); }
    std::string_view label() const { return std::get<std::string_view>(mFrame); }
    int number() const { return std::get<int>(mFrame); }
    std::string toString() const { return isLabel() ? std::string(label()) : std::to_string(number()); }

private:
    std::variant<int, std::string_view> mFrame;
};

/// A sprite whose children are placed and moved by the timeline of an art symbol. Without a symbol it has
/// one empty frame.
///
/// The frame's actions run whenever the clip arrives on it from another frame, before the move returns.
/// They use the virtual operations, so a derived class that steps itself stays in charge.
class MovieClip : public Sprite {
public:
    /// The art that it was made from, or null.
    const Ref<const Symbol>& symbol() const { return mSymbol; }

    int totalFrames() const;
    int currentFrame() const { return mCurrentFrame; }
    /// In frame order.
    std::span<const FrameLabel> labels() const;
    /// The label of this frame or of the nearest labelled frame before it; empty before the first.
    std::string_view currentLabel() const;
    /// The label of this very frame; empty when it has none.
    std::string_view currentFrameLabel() const;

    virtual bool isPlaying() const { return mPlayheadRuns; }
    virtual void play();
    virtual void stop();
    /// A label that the clip lacks is an error; a number is brought into range.
    virtual void stopAt(Frame frame);
    virtual void playFrom(Frame frame);
    /// One frame on or back, and stop; neither wraps.
    virtual void nextFrame();
    virtual void prevFrame();

    /// Runs after the art's own actions whenever the clip arrives on the frame. The clip owns the function.
    void addFrameScript(Frame frame, std::function<void()> script);
    /// Whether stepping onto the frame from the one before shows and runs nothing new. Unless `isSeen`, what
    /// it shows does not count.
    bool showsNothingNewOn(int frame, bool isSeen = true) const;

    /// A disabled clip shows no hand and is no stop of the tab order.
    bool enabled() const { return mEnabled; }
    virtual void setEnabled(bool enabled) { mEnabled = enabled; }

    /// For the sounds that its frame scripts start.
    SoundTransform soundTransform;

    /// `child<MovieClip>`, for the commonest kind of part.
    MovieClip& clip(std::string_view path) const { return child<MovieClip>(path); }

    /// Moves every clip on a stage whose playhead runs on by that many frames. The event loop calls it, with
    /// more than one frame only after frames that would have shown and run nothing new.
    static void advancePlayheads(int frames = 1);
    /// How many frames the running playheads can move on until one of them comes to a frame that shows or
    /// runs something new; the largest `int` when none runs.
    static int framesUntilPlayheadsChange();

protected:
    /// Shows a frame and runs its actions, without starting or stopping the playhead.
    void moveTo(Frame frame);

    std::string description() const override;
    void childDetached(DisplayObject& child) override;

private:
    friend class Symbol;

    /// What has become of one placement of the symbol.
    struct Slot {
        bool isPlaced = false;
        /// Null when it is not placed, or when code has taken the child away.
        DisplayObject* child = nullptr;
    };

    /// The frame that decides which children exist, and the one that gives their look.
    struct Moment {
        int frame = 1;
        int picture = 1;
    };

    struct FrameScript {
        int frame;
        Ref<const std::function<void()>> run;
    };

    int frameNumber(Frame frame) const;
    void runPlayhead();
    void runFrame();
    void obey(const ClipCommand& command);

    // MovieClipChildren.cpp
    void build(Ref<const Symbol> symbol, bool plain, Moment moment);
    void show(Moment moment);
    void update(std::size_t slot);
    void place(std::size_t slot);
    void pose(std::size_t slot);
    int childIndexFor(std::size_t slot) const;
    void linkMasks(std::size_t slot);

    Ref<const Symbol> mSymbol;
    std::vector<Slot> mSlots;
    std::vector<FrameScript> mScripts;
    int mCurrentFrame = 1;
    /// A group shows the moment of the timeline around it, not that of its own frame.
    Moment mShown;
    /// Its latest move, in a count of the moves of all clips.
    std::uint64_t mLastMove = 0;
    bool mIsPlain = false;
    bool mIsBeingBuilt = false;
    bool mPlayheadRuns = true;
    bool mIsListed = false;
    bool mEnabled = true;
};

} // namespace platform
