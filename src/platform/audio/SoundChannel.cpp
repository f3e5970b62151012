/*
 * Wraps a voice in a lock, so that the loop can stop, adjust or query it while the mixer renders.
 */
#include "platform/audio/SoundChannel.hpp"

#include "platform/core/Error.hpp"

namespace platform {

SoundChannel::SoundChannel(Ref<const Recording> recording, double startMs, int loops,
                           const SoundTransform& transform)
    : mName(recording->name), mVoice(std::move(recording), startMs, loops), mTransform(transform) {}

double SoundChannel::position() const {
    const std::lock_guard lock(mMutex);
    return mVoice.position();
}

void SoundChannel::stop() {
    const std::lock_guard lock(mMutex);
    mIsStopped = true;
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
    const std::lock_guard lock(mMutex);
    mTransform = transform;
}

void SoundChannel::announceEnd() {
    if (mIsStopped) return;
    // Stopping first takes the channel out of the mixer's count, so a listener can start another
    // sound in its place. It also ends rendering, so the voice's error no longer changes.
    stop();
    dispatchEvent(Event(Event::SOUND_COMPLETE));
    if (!mVoice.error().empty()) throw Error(mVoice.error());
}

} // namespace platform
