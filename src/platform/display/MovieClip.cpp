/*
 * Moves clips through the frames of their symbols. Every change of frame goes through `moveTo`,
 * which shows the new frame and then runs its actions and scripts, and these may move this clip or
 * others again. To cope with that, each move takes a number from one shared counter, and a clip
 * remembers its latest. Running clips are listed by weak links; `advancePlayheads` prunes the list
 * and moves them on, while `framesUntilPlayheadsChange` looks ahead for the next frame that
 * matters.
 */
#include "platform/display/MovieClip.hpp"

#include <limits>

#include <fmt/format.h>

#include "platform/art/Symbol.hpp"
#include "platform/core/Error.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/runtime/Runtime.hpp"

namespace platform {

namespace {

/// Frame actions that set each other off more often than this are taken to do so for ever.
constexpr int MAX_NESTED_FRAMES = 100;

std::uint64_t sMoves = 0;
// The depth of `runFrame` calls inside one another, over all clips together.
int sNestedFrames = 0;

/// The clips whose playhead runs, and those that have stopped or gone since the last frame.
std::vector<Weak<MovieClip>> sRunning;

} // namespace

// Without a symbol there is one frame, so frame numbers clamp to 1 and `runPlayhead` never lists
// the clip.
int MovieClip::totalFrames() const {
    return mSymbol ? mSymbol->totalFrames() : 1;
}

std::span<const FrameLabel> MovieClip::labels() const {
    return mSymbol ? mSymbol->labels() : std::span<const FrameLabel>{};
}

std::string_view MovieClip::currentLabel() const {
    const FrameLabel* label = mSymbol ? mSymbol->labelUpTo(mCurrentFrame) : nullptr;
    return label ? label->name : std::string_view{};
}

std::string_view MovieClip::currentFrameLabel() const {
    const FrameLabel* label = mSymbol ? mSymbol->labelUpTo(mCurrentFrame) : nullptr;
    // The label found may belong to an earlier frame. With a label on frame 5 and the playhead on
    // 7, `currentLabel` gives it and this gives nothing.
    return label && label->frame == mCurrentFrame ? label->name : std::string_view{};
}

std::string MovieClip::description() const {
    return mSymbol ? "The symbol " + mSymbol->name() : Sprite::description();
}

void MovieClip::play() {
    runPlayhead();
}

// The clip stays listed until the next `advancePlayheads` drops it, so playing again before then
// adds no second entry.
void MovieClip::stop() {
    mPlayheadRuns = false;
}

void MovieClip::stopAt(Frame frame) {
    // Resolved first, so that an unknown label throws before anything has changed.
    const int number = frameNumber(frame);
    mPlayheadRuns = false;
    moveTo(number);
}

void MovieClip::playFrom(Frame frame) {
    const int number = frameNumber(frame);
    // This comes before the move, so that a stop among the actions of the destination frame has
    // the last word.
    runPlayhead();
    moveTo(number);
}

void MovieClip::nextFrame() {
    // The number is clamped, so on the last frame the clip merely stops. The qualified call passes
    // by any override in a subclass.
    MovieClip::stopAt(mCurrentFrame + 1);
}

void MovieClip::prevFrame() {
    MovieClip::stopAt(mCurrentFrame - 1);
}

void MovieClip::addFrameScript(Frame frame, std::function<void()> script) {
    // A label is resolved now, not when the frame is reached. The function lives behind a pointer,
    // so it stays put if a script adds another while it runs and the vector grows.
    mScripts.push_back({frameNumber(frame), std::make_shared<std::function<void()>>(std::move(script))});
}

int MovieClip::frameNumber(Frame frame) const {
    if (!frame.isLabel()) return std::clamp(frame.number(), 1, totalFrames());
    for (const FrameLabel& label : labels())
        if (label.name == frame.label()) return label.frame;
    throw Error(fmt::format("{} has no label \"{}\".", description(), frame.label()));
}

void MovieClip::runPlayhead() {
    mPlayheadRuns = true;
    if (totalFrames() > 1 && !std::exchange(mIsListed, true)) sRunning.push_back(refTo(this));
}

void MovieClip::advancePlayheads(int frames) {
    std::erase_if(sRunning, [](const Weak<MovieClip>& link) {
        const auto clip = link.lock();
        if (clip) clip->mIsListed = clip->mPlayheadRuns;
        return !clip || !clip->mIsListed;
    });

    // A clip that another's action makes or moves on this frame has had its turn.
    const std::uint64_t movesBefore = sMoves;
    // Clips that start during the pass are appended and wait for the next one. The index stays
    // valid when the vector grows, as an iterator might not.
    for (std::size_t i = 0, count = sRunning.size(); i < count; ++i) {
        const auto clip = sRunning[i].lock();
        // If the counter stood at 40, a clip that another's script has just moved carries 41 or
        // more and is skipped. Clips off the stage stay listed but do not advance.
        if (!clip || !clip->mPlayheadRuns || clip->mLastMove > movesBefore || !clip->stage()) continue;
        // As an event of its own, so that an error in one clip does not hold up the others.
        const auto advance = [&clip, frames] {
            // Counting from 0 makes the wrap work: from frame 9 of 10, 3 frames on is (8 + 3) % 10
            // + 1 = 2. The frames jumped over are neither shown nor run.
            clip->moveTo((clip->mCurrentFrame - 1 + frames) % clip->totalFrames() + 1);
        };
        if (Runtime::exists())
            Runtime::current().handle(advance);
        else
            advance();
    }
}

// A script on the frame always counts as something new, whether the clip is seen or not.
bool MovieClip::showsNothingNewOn(int frame, bool isSeen) const {
    return mSymbol && !(isSeen ? mSymbol->changesOn(frame) : mSymbol->changesUnseenOn(frame)) &&
           std::ranges::none_of(mScripts,
                                [frame](const FrameScript& script) { return script.frame == frame; });
}

// The result is the least distance over all running clips on the stage, or the largest `int` when
// there are none. From frame 9 of 10 with the next change on frame 2, the search passes 10 and 1
// and gives 3.
int MovieClip::framesUntilPlayheadsChange() {
    int frames = std::numeric_limits<int>::max();
    for (const Weak<MovieClip>& link : sRunning) {
        const auto clip = link.lock();
        if (!clip || !clip->mPlayheadRuns || !clip->stage()) continue;
        const int total = clip->totalFrames();
        int ahead = 1;
        bool isSeen = true;
        // One hidden or fully transparent ancestor is enough to make the clip unseen.
        for (const DisplayObject* object = clip.get(); object && isSeen; object = object->parent())
            isSeen = object->visible() && object->alpha() > 0;
        // There is no need to look beyond the soonest change found so far.
        for (int frame = clip->mCurrentFrame % total + 1; ahead < frames; frame = frame % total + 1, ++ahead)
            if (!clip->showsNothingNewOn(frame, isSeen)) break;
        frames = std::min(frames, ahead);
    }
    return frames;
}

void MovieClip::moveTo(Frame frame) {
    const int number = frameNumber(frame);
    // Going to the current frame does not run its actions again.
    if (number == mCurrentFrame) return;

    // Keeps the clip alive if code run by the move lets go of the last other reference.
    const auto self = shared_from_this();
    const std::uint64_t move = mLastMove = ++sMoves;
    mCurrentFrame = number;
    show({number, mSymbol->pictureFrame(number)});
    // If `show` led to a further move of this clip, that move has taken over and this frame is not
    // run.
    if (mLastMove == move && !mIsBeingBuilt) runFrame();
}

void MovieClip::runFrame() {
    // Set up before the count goes up, so that the throw below also brings it down again.
    const ScopeExit leave([] { --sNestedFrames; });
    if (++sNestedFrames > MAX_NESTED_FRAMES)
        throw Error(description() + " jumps from frame to frame without end.");

    const int frame = mCurrentFrame;
    const std::uint64_t move = mLastMove;
    for (const FrameAction& action : mSymbol->actionsOn(frame)) {
        // An action that moved this clip ends the list, since the rest belongs to a frame it has
        // left.
        if (mLastMove != move) break;
        // Code may have taken the target away.
        if (MovieClip* target = action.target.empty() ? this : findChild<MovieClip>(action.target))
            target->obey(action.command);
    }
    // The count is fixed beforehand, so a script added by another waits until the frame is next
    // run.
    for (std::size_t i = 0, count = mScripts.size(); i < count; ++i)
        if (mScripts[i].frame == frame) (*mScripts[i].run)();
}

void MovieClip::obey(const ClipCommand& command) {
    // The mouse mode is set before the move, because actions on the destination frame may set it
    // anew and must prevail.
    if (command.mouse != MouseMode::UNCHANGED) {
        setMouseEnabled(command.mouse == MouseMode::ON || command.mouse == MouseMode::SELF);
        setMouseChildren(command.mouse == MouseMode::ON || command.mouse == MouseMode::CHILDREN);
    }
    switch (command.move) {
        case ClipCommand::Move::NONE:
            return;
        case ClipCommand::Move::STOP:
            return stop();
        case ClipCommand::Move::STOP_AT:
            return stopAt(command.destination);
        case ClipCommand::Move::PLAY_FROM:
            return playFrom(command.destination);
    }
}

} // namespace platform
