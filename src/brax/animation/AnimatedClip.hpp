#pragma once

#include <limits>
#include <map>

#include "brax/actions/Action.hpp"
#include "brax/object/ICloneable.hpp"
#include "brax/sim/CallbackAlarm.hpp"
#include "platform/display/MovieClip.hpp"

namespace brax {

/// A clip whose frames are stepped by its `update`, not by the runtime, and that tells its delegates when it
/// reaches a frame. It starts out playing.
class AnimatedClip : public platform::MovieClip, public IDisposable, public ICloneable, public IUpdateable {
public:
    using Frame = platform::Frame;

    /// As a rate: follow the stage.
    static constexpr double NO_RATE = std::numeric_limits<double>::quiet_NaN();

    explicit AnimatedClip(double fps = NO_RATE, std::optional<Frame> startFrame = {},
                          std::optional<Frame> endFrame = {}, bool looping = true, bool forward = true);

    Action<AnimatedClip*, std::string> onEnterLabel;
    Action<AnimatedClip*, std::string> onExitLabel;
    /// Raised while `isPlaying` still reads true.
    Action<AnimatedClip*> onStopped;

    /// Not a number until a rate is set, or the clip has been updated on the stage.
    double fps() const { return mFps; }
    void setFps(double fps);
    bool forward() const { return mForward; }
    void setForward(bool forward) { mForward = forward; }
    void reverse() { mForward = !mForward; }
    bool isLooping() const { return mLooping; }
    void setIsLooping(bool looping) { mLooping = looping; }

    // The range that it plays. None stands for the first and for the last frame.
    int startFrame() const { return mStartFrame; }
    int endFrame() const { return mEndFrame; }
    void setStartFrame(std::optional<Frame> frame);
    void setEndFrame(std::optional<Frame> frame);
    /// From 0 at the start of the range to 1 at its end.
    double framePosition() const;
    void setFramePosition(double position);
    void rewind() { continueAt(mStartFrame); }
    void fforward() { continueAt(mEndFrame); }

    bool isPlaying() const override { return mIsPlaying; }
    void play() override;
    void stop() override;
    void stopAt(Frame frame) override;
    void playFrom(Frame frame) override;
    // These move the clip and leave it playing or stopped, as it was.
    void continueAt(Frame frame);
    void goto_(Frame frame) { continueAt(frame); }
    void nextFrame() override;
    void prevFrame() override;

    /// The label that the label events reported last; empty before the first.
    const std::string& playingLabel() const { return mPlayingLabel; }
    void setMonitorLabels(bool monitor) { mMonitorLabels = monitor; }
    void setMonitorFrames(bool monitor) { mMonitorFrames = monitor; }

    /// The function runs at each arrival on the frame, by a step or by a jump. One for each owner and frame.
    template <class Owner, class Function>
    void addFrameDelegate(Frame frame, Owner* owner, Function function) {
        mFrameCallbacks[requireFrame(frame)].addDelegate(owner, std::move(function));
    }
    void removeFrameDelegate(Frame frame, const Object* owner);
    bool hasFrameDelegate(Frame frame) const;

    /// Steps once for every whole frame interval that has gathered.
    void update(TimeSpan& dt) override;

    /// A new clip of the same art, at its defaults.
    Ref<Object> clone() const override;
    Ref<Object> cloneDeep() const override;
    void dispose() override;
    bool isDisposed() const { return mDisposed; }

protected:
    void setUp() override;

private:
    int requireFrame(Frame frame) const;
    void applyRate(double fps);
    /// How many of the next steps land on frames that look the same and run and report nothing.
    unsigned quietSteps() const;
    /// Tells the clock when the next step that shows or reports something is due.
    void askForNextStep() const;
    void step();
    void moveAndReport(Frame frame);
    void checkLabel();
    void checkFrame();

    /// The constructor's range, until `setUp` can look its labels up.
    std::optional<Frame> mGivenStart;
    std::optional<Frame> mGivenEnd;
    double mFps;
    bool mFpsSet = false;
    bool mDisposed = false;
    bool mForward;
    bool mLooping;
    bool mIsPlaying = true;
    /// While its own alarm steps it: the update asks once, when the steps are over.
    bool mIsStepping = false;
    /// How many clips are stepping themselves, one inside another.
    static inline int sSteppingDepth = 0;
    bool mMonitorLabels = true;
    bool mMonitorFrames = true;
    int mStartFrame = 1;
    int mEndFrame = 1;
    int mPlayingFrame = -1;
    std::string mPlayingLabel;
    std::optional<CallbackAlarm> mFrameAlarm;
    std::map<int, Action<>> mFrameCallbacks;
};

} // namespace brax
