#pragma once

#include "brax/Base.hpp"
#include "platform/display/MovieClip.hpp"

namespace brax {

/// An art clip as a sound, which runs from its label "start" to its label "stop". The wrapper is both the
/// source and its own playback handle. A clip of three frames or fewer only enters "start", and never
/// completes.
class SoundClipWrapper : public platform::EventDispatcher {
public:
    explicit SoundClipWrapper(Ref<platform::MovieClip> clip) : mClip(std::move(clip)) {}

    const platform::SoundTransform& soundTransform() const { return mClip->soundTransform; }
    void setSoundTransform(const platform::SoundTransform& transform) { mClip->soundTransform = transform; }
    double position() const { return 0; }

    /// The start position and the loop count are ignored.
    Ref<SoundClipWrapper> play(double startPosition = 0, int loops = 0,
                               const platform::SoundTransform& transform = platform::SoundTransform());
    void stop();

private:
    void watchForEnd();
    void stopWatching();

    Ref<platform::MovieClip> mClip;
    Weak<Object> mWatch;
};

} // namespace brax
