#include "brax/audio/SoundClipWrapper.hpp"

namespace brax {

using platform::Event;

Ref<SoundClipWrapper> SoundClipWrapper::play(double /*startPosition*/, int /*loops*/,
                                             const platform::SoundTransform& transform) {
    constexpr int MOST_FRAMES_OF_A_TRIGGER = 3;
    setSoundTransform(transform);
    if (mClip->totalFrames() > MOST_FRAMES_OF_A_TRIGGER) {
        watchForEnd();
        mClip->playFrom("start");
    } else {
        mClip->stopAt("stop");
        mClip->stopAt("start");
    }
    return refTo(this);
}

void SoundClipWrapper::stop() {
    stopWatching();
    mClip->stopAt("stop");
}

void SoundClipWrapper::watchForEnd() {
    stopWatching();
    // The listener holds its own owner, so that the clip stops at its end also when nobody keeps the wrapper.
    const auto watch = make<Object>();
    mWatch = watch;
    const auto onFrame = [watch, clip = mClip.get(), self = Weak<SoundClipWrapper>(refTo(this))] {
        // The runtime moves only the clips on the stage, and a sound need not be there.
        if (clip->isPlaying() && !clip->stage())
            clip->playFrom(clip->currentFrame() % clip->totalFrames() + 1);
        if (clip->currentFrameLabel() != "stop") return;
        clip->removeEventListeners(watch.get());
        clip->stop();
        if (const auto wrapper = self.lock()) wrapper->dispatchEvent(Event(Event::SOUND_COMPLETE));
    };
    mClip->addEventListener(Event::ENTER_FRAME, watch.get(), onFrame);
}

void SoundClipWrapper::stopWatching() {
    if (const auto watch = mWatch.lock()) mClip->removeEventListeners(watch.get());
}

} // namespace brax
