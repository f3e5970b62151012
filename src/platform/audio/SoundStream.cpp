/*
 * Keeps one sound and at most one channel for it. Pausing and seeking drop the channel and
 * remember the time in `mTime`; going on means starting a new channel from there.
 */
#include "platform/audio/SoundStream.hpp"

#include "platform/runtime/Runtime.hpp"

namespace platform {

void SoundStream::play(const std::string& url) {
    close();
    // Must follow `close`, which stores the old channel's position here.
    mTime = 0;
    mSound = make<Sound>();
    for (const auto type : {ErrorEvent::IO_ERROR, ErrorEvent::SECURITY_ERROR})
        mSound->addEventListener(type, this, [this](const ErrorEvent& event) { fail(event.text); });
    mSound->load({url});
    startChannel();
}

void SoundStream::seek(double seconds) {
    stopChannel();
    mTime = std::max(0.0, seconds);
    // While paused, a seek just moves `mTime`, and `resume` starts from it.
    if (!mIsPaused) startChannel();
}

void SoundStream::pause() {
    if (!mChannel) return;
    stopChannel();
    mIsPaused = true;
}

void SoundStream::resume() {
    if (std::exchange(mIsPaused, false)) startChannel();
}

void SoundStream::close() {
    stopChannel();
    mSound.reset();
    mIsPaused = false;
}

void SoundStream::setSoundTransform(const SoundTransform& transform) {
    mTransform = transform;
    if (mChannel) mChannel->setSoundTransform(transform);
}

void SoundStream::startChannel() {
    if (!mSound || mSound->length() == 0) return;
    mChannel = mSound->play(mTime * 1000, 0, mTransform);
    if (mChannel)
        mChannel->addEventListener(Event::SOUND_COMPLETE, this, &SoundStream::onSoundComplete);
    else
        Runtime::current().post(mSound.get(), [this] { fail("No sound channel is free"); });
}

void SoundStream::stopChannel() {
    if (!mChannel) return;
    mChannel->stop();
    // Has to come before the reset, as `time` asks the channel while there is one.
    mTime = time();
    mChannel.reset();
}

void SoundStream::onSoundComplete() {
    // The sound itself is kept, so a listener may seek back and hear it again.
    stopChannel();
    dispatchEvent(Event(Event::COMPLETE));
}

void SoundStream::fail(const std::string& text) {
    close();
    dispatchEvent(ErrorEvent(ErrorEvent::IO_ERROR, text));
}

} // namespace platform
