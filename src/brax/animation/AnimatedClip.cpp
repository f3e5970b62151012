/*
 * Plays a range of frames at a rate of its own, with an alarm in place of the base clip's
 * timeline. `update` feeds the elapsed time to the alarm, which calls `step` for each interval
 * that has passed. Moves go through `moveAndReport`, which sets the frame and then reports labels
 * before frame callbacks. Afterwards the clip tells the clock how long it can go without an
 * update.
 */
#include "brax/animation/AnimatedClip.hpp"

#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/display/DisplayUtils.hpp"
#include "brax/sim/Clock.hpp"
#include "brax/util/NotImplementedError.hpp"
#include "platform/art/ArtClasses.hpp"
#include "platform/art/Symbol.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/display/Stage.hpp"

namespace brax {

// The given frames are only stored here, since `setUp` has to look them up in the timeline. A rate
// that is not a number means that none was given, and the clip then follows the stage.
AnimatedClip::AnimatedClip(double fps, std::optional<Frame> startFrame, std::optional<Frame> endFrame,
                           bool looping, bool forward)
    : mGivenStart(startFrame), mGivenEnd(endFrame), mFps(fps), mForward(forward), mLooping(looping) {}

void AnimatedClip::setUp() {
    MovieClip::setUp();
    // Stops the base timeline, so that only the alarm and explicit calls move the clip.
    MovieClip::stop();
    setStartFrame(std::exchange(mGivenStart, {}));
    setEndFrame(std::exchange(mGivenEnd, {}));
    if (!std::isnan(mFps)) setFps(mFps);
}

// From here on `update` no longer adopts the frame rate of the stage.
void AnimatedClip::setFps(double fps) {
    Diagnostics::assertFatal(fps >= 0, "Frame rate cannot be negative");
    mFpsSet = true;
    applyRate(fps);
}

// The interval is rounded to whole milliseconds: 24 frames a second give 41.67, so 42. A rate of 0
// gives the longest interval, about 24 days, instead of a division by zero. An existing alarm only
// gets the new delay.
void AnimatedClip::applyRate(double fps) {
    mFps = fps;
    const TimeSpan interval(fps == 0 ? std::numeric_limits<std::int32_t>::max()
                                     : std::floor(1000 / fps + 0.5));
    if (mFrameAlarm) return mFrameAlarm->setDelay(interval);
    mFrameAlarm.emplace(interval, Callback<const TimeSpan&>(this, &AnimatedClip::step), Callback<>(),
                        Alarm::UNLIMITED);
    // The clip asks for its updates itself, knowing which of its steps change nothing.
    mFrameAlarm->setAsksForUpdates(false);
}

void AnimatedClip::setStartFrame(std::optional<Frame> frame) {
    mStartFrame = frame ? DisplayUtils::findFrame(*this, *frame) : 1;
}

void AnimatedClip::setEndFrame(std::optional<Frame> frame) {
    mEndFrame = frame ? DisplayUtils::findFrame(*this, *frame) : totalFrames();
}

// With a range from 11 to 21, frame 16 gives 0.5. On the frame of a one-frame range the result is
// 0/0, not a number, which `setFramePosition` turns into the start frame.
double AnimatedClip::framePosition() const {
    return static_cast<double>(currentFrame() - mStartFrame) / (mEndFrame - mStartFrame);
}

// Fractions of a frame are dropped: in a range from 11 to 21, a position of 0.57 leads to frame
// 16. The limit is the whole timeline, not the range, so positions below 0 or above 1 may leave
// the range. The test for NaN must come before the conversion to `int`.
void AnimatedClip::setFramePosition(double position) {
    const double frame = mStartFrame + std::trunc((mEndFrame - mStartFrame) * position);
    continueAt(std::isnan(frame) ? mStartFrame
                                 : static_cast<int>(std::clamp<double>(frame, 1, totalFrames())));
}

// Delegates of `onStopped` still see the clip as playing. The flag is cleared after them, so a
// `play` called from one of them does not keep the clip going.
void AnimatedClip::stop() {
    if (!mIsPlaying) return;
    onStopped.trigger(this);
    mIsPlaying = false;
}

void AnimatedClip::stopAt(Frame frame) {
    stop();
    moveAndReport(frame);
}

void AnimatedClip::play() {
    // Set playing within an update, it is first updated with the next.
    if (!std::exchange(mIsPlaying, true)) Clock::needUpdateWithin(0);
}

void AnimatedClip::playFrom(Frame frame) {
    play();
    moveAndReport(frame);
}

void AnimatedClip::continueAt(Frame frame) {
    mIsPlaying ? playFrom(frame) : stopAt(frame);
}

void AnimatedClip::nextFrame() {
    moveAndReport(currentFrame() + 1);
}

void AnimatedClip::prevFrame() {
    moveAndReport(currentFrame() - 1);
}

void AnimatedClip::update(TimeSpan& dt) {
    if (!mIsPlaying) return Clock::needNoUpdate();
    // Without a rate of its own the clip takes that of the stage, and takes it again whenever it
    // changes. Until it has been on a stage it has no alarm and asks for no updates.
    if (const platform::Stage* root = mFpsSet ? nullptr : stage(); root && root->frameRate() != mFps)
        applyRate(root->frameRate());
    if (!mFrameAlarm) return Clock::needNoUpdate();
    const platform::OwnerRef self(this);
    const std::uint64_t before = platform::DisplayObject::revision();
    // Keeps `moveAndReport` from asking for an update at each step; one request follows when all
    // steps are done.
    mIsStepping = true;
    {
        // Its steps, and what they set off, are what it asks its updates for; a clip that another's step
        // updates is counted with that one.
        ++sSteppingDepth;
        const platform::ScopeExit leave([&] {
            if (--sSteppingDepth == 0) Clock::coverChanges(platform::DisplayObject::revision() - before);
        });
        mFrameAlarm->update(dt);
    }
    // A delegate called by a step may have destroyed the clip, so no member may be touched before
    // this check.
    if (!self.isAlive()) return;
    mIsStepping = false;
    askForNextStep();
}

void AnimatedClip::askForNextStep() const {
    if (!mIsPlaying || !mFrameAlarm) return Clock::needNoUpdate();
    Clock::needUpdateWithin(mFrameAlarm->clockTimeToTrigger(quietSteps()));
}

// On frame 4, if 5 and 6 show nothing new and 7 has a callback, the result is 2, and the clock can
// let those two steps wait until the third is due. Backward play always gives 0.
unsigned AnimatedClip::quietSteps() const {
    // Forward steps onto frames that look the same and run and report nothing; ends of ranges are events.
    unsigned steps = 0;
    // The first move enters the label that the clip stands under.
    if (!mForward || (mMonitorLabels && mPlayingLabel != currentLabel())) return steps;
    for (int frame = currentFrame(); frame != mEndFrame && mStartFrame != mEndFrame && frame < totalFrames();
         ++frame, ++steps) {
        const bool reports =
            (mMonitorFrames && mFrameCallbacks.contains(frame + 1)) ||
            (mMonitorLabels && std::ranges::any_of(labels(), [&](const platform::FrameLabel& label) {
                 return label.frame == frame + 1;
             }));
        if (reports || !showsNothingNewOn(frame + 1)) break;
    }
    return steps;
}

// At the end of a range from 5 to 8, a looping clip goes from 8 to 5, or from 5 to 8 when it plays
// backward; others stop there. A one-frame range never loops. A clip outside its range runs on
// until it meets the end of the range, or else stops at the opposite end of the timeline.
void AnimatedClip::step() {
    if (!mIsPlaying) return;
    const bool isOneFrame = mStartFrame == mEndFrame;
    const bool atEndOfRange =
        mForward ? currentFrame() == mEndFrame || isOneFrame : currentFrame() == mStartFrame;

    if (atEndOfRange && mLooping && !isOneFrame)
        moveAndReport(mForward ? mStartFrame : mEndFrame);
    else if (atEndOfRange)
        stop();
    else if (mForward)
        currentFrame() == totalFrames() ? stopAt(1) : nextFrame();
    else
        currentFrame() == 1 ? stopAt(totalFrames()) : prevFrame();
}

void AnimatedClip::moveAndReport(Frame frame) {
    // A delegate may let go of the last reference to a clip that has no parent.
    const auto self = weak_from_this().lock();
    moveTo(frame);
    checkLabel();
    checkFrame();
    // A clip that goes on from elsewhere may step sooner than its own update asked for.
    if (mIsPlaying && !mIsStepping) askForNextStep();
}

// A frame without a label changes nothing, so the last label stays the current one.
// `mPlayingLabel` is set before the delegates run, so one that moves the clip again finds the new
// state. Without delegates the label is only noted.
void AnimatedClip::checkLabel() {
    const std::string_view label = currentLabel();
    if (!mMonitorLabels || label.empty() || label == mPlayingLabel) return;
    if (!onExitLabel.hasDelegates() && !onEnterLabel.hasDelegates()) {
        mPlayingLabel = label;
        return;
    }
    const std::string left = std::exchange(mPlayingLabel, label);
    if (!left.empty()) onExitLabel.trigger(this, left);
    onEnterLabel.trigger(this, std::string(label));
}

// The frame is noted before its callback runs, so a move to the same frame from within that
// callback does not call it again.
void AnimatedClip::checkFrame() {
    if (!mMonitorFrames || currentFrame() == mPlayingFrame) return;
    mPlayingFrame = currentFrame();
    if (const auto found = mFrameCallbacks.find(mPlayingFrame); found != mFrameCallbacks.end())
        found->second.trigger();
}

int AnimatedClip::requireFrame(Frame frame) const {
    const int number = DisplayUtils::findFrame(*this, frame);
    if (number <= 0) Diagnostics::fail("Frame " + frame.toString() + " does not exist");
    return number;
}

// Unlike `hasFrameDelegate`, this does not insist that the frame exists.
void AnimatedClip::removeFrameDelegate(Frame frame, const Object* owner) {
    const auto found = mFrameCallbacks.find(DisplayUtils::findFrame(*this, frame));
    if (found != mFrameCallbacks.end()) found->second.removeDelegate(owner);
}

bool AnimatedClip::hasFrameDelegate(Frame frame) const {
    const auto found = mFrameCallbacks.find(requireFrame(frame));
    return found != mFrameCallbacks.end() && found->second.hasDelegates();
}

// A clip from art is made again from its symbol, any other by the factory for its class name,
// whose result still needs `finishConstruction`. Only the disposed flag is carried over here; the
// frame, range, rate and delegates are not. A class without a factory ends in the error below.
Ref<Object> AnimatedClip::clone() const {
    Ref<MovieClip> copy;
    if (symbol()) {
        copy = symbol()->instantiate();
    } else if (const auto factory = platform::ArtClasses::find(platform::localClassName(typeid(*this)))) {
        copy = factory();
        finishConstruction(*copy);
    }
    const auto clip = as<AnimatedClip>(copy);
    if (!clip) throw Error(toString() + " cannot be cloned.");
    clip->mDisposed = mDisposed;
    return clip;
}

Ref<Object> AnimatedClip::cloneDeep() const {
    throw NotImplementedError();
}

void AnimatedClip::dispose() {
    markDisposed(mDisposed);
}

} // namespace brax
