/*
 * Makes a fresh instance of the symbol for each moment to be shown and leaves it there, so that
 * poses do not disturb one another. Frames that were asked for come first; failing these, every
 * label is shown, then every frame of a short timeline, and at last the instance as it stands. The
 * options may name a nested clip as the subject, whose timeline is then led while the pose still
 * holds the whole symbol.
 */
#include "sheet/Poser.hpp"

#include <fmt/format.h>

#include "platform/display/Stage.hpp"

namespace tools {

using namespace platform;

namespace {

/// A timeline that has no labels and is this short is a set of looks rather than a motion.
constexpr int MAX_LOOKS = 15;

// Counts the clips that are in place at the moment, at any depth below other clips. Anything but a
// MovieClip counts as one frame and is not searched.
int longestTimeline(const DisplayObject& object) {
    const auto* clip = dynamic_cast<const MovieClip*>(&object);
    if (!clip) return 1;
    int longest = clip->totalFrames();
    for (const auto& child : clip->children()) longest = std::max(longest, longestTimeline(*child));
    return longest;
}

} // namespace

std::vector<Pose> Poser::poses() const {
    const auto sample = newClip();
    // The sample serves for measuring, and becomes a pose itself only if nothing else does.
    const MovieClip& subject = subjectOf(*sample);
    std::vector<Pose> poses;
    for (const int frame : framesToShow(subject)) poses.push_back(runTo(frame));
    if (!poses.empty()) return poses;

    if (!playsFromLabel()) {
        for (const FrameLabel& label : subject.labels()) poses.push_back(stoppedAt(label.name));
        if (poses.empty() && subject.totalFrames() > 1 && subject.totalFrames() <= MAX_LOOKS)
            for (int frame = 1; frame <= subject.totalFrames(); ++frame) poses.push_back(stoppedAt(frame));
    }
    if (poses.empty()) poses.push_back({mLabel, sample});
    return poses;
}

Ref<MovieClip> Poser::newClip() const {
    auto clip = mSymbol.instantiatePlain();
    if (playsFromLabel())
        clip->playFrom(mLabel);
    else if (!mLabel.empty())
        clip->stopAt(mLabel);
    return clip;
}

MovieClip& Poser::subjectOf(MovieClip& clip) const {
    // The result belongs to the clip passed in, so callers must hold on to that clip while they
    // use it.
    return mOptions.inside.empty() ? clip : clip.clip(mOptions.inside);
}

std::vector<int> Poser::framesToShow(const MovieClip& subject) const {
    if (mOptions.every == 0) return mOptions.frames;
    // A subject with a single frame shows motion only through its nested clips, so the longest of
    // these sets the length.
    int length = subject.totalFrames() > 1 ? subject.totalFrames() : longestTimeline(subject);
    if (playsFromLabel()) {
        const auto labels = subject.labels();
        // Finds the first label behind the current frame, which needs the labels in order of
        // frame. From frame 10 with the next label at 25, the length is 25 - 10 + 1 = 16.
        const auto next = std::ranges::upper_bound(labels, subject.currentFrame(), {}, &FrameLabel::frame);
        length = (next == labels.end() ? subject.totalFrames() : next->frame) - subject.currentFrame() + 1;
        // A subject that is held at its label does not move on, so again the nested clips decide.
        if (!subject.isPlaying()) length = longestTimeline(subject);
    }
    std::vector<int> frames;
    for (int frame = 1; frame <= length; frame += mOptions.every) frames.push_back(frame);
    return frames;
}

Pose Poser::stoppedAt(Frame frame) const {
    const auto clip = newClip();
    subjectOf(*clip).stopAt(frame);
    return {frame.toString(), clip};
}

Pose Poser::runTo(int frame) const {
    // Playheads move only for clips on a stage, so the clip is put on one for the run and taken
    // off after it. Left there, it would move on with later runs.
    const auto stage = make<Stage>();
    const auto clip = newClip();
    stage->addChild(clip);
    // Keeps a nested subject alive even if its parent drops it during the run.
    const auto subject = refTo(&subjectOf(*clip));
    // A new instance already stands at frame 1, so frame 5 takes four advances.
    for (int next = 2; next <= frame; ++next) {
        // Unless it plays from a label, the timeline is led past its holds and jumps.
        if (!playsFromLabel()) subject->stop();
        // Nested clips move on here, while a subject without a label is stopped and gets its next
        // frame by hand.
        MovieClip::advancePlayheads();
        if (!playsFromLabel()) subject->stopAt(next);
    }
    clip->removeFromParent();
    return {playsFromLabel() ? fmt::format("{}+{}", mLabel, frame - 1)
                             : fmt::format("{} {}", frame, subject->currentFrameLabel()),
            clip};
}

} // namespace tools
