/*
 * Runs one channel at a time and keeps the playing state beside it. Each start goes through
 * `startChannel`, which first drops the previous channel with its listener, so a replaced channel
 * cannot report its end to this voice. Pausing stops the channel but keeps its position, and
 * resuming starts a new channel from there. Volume and pan are written to the transform first and
 * then pushed to a live channel.
 */
#include "brax/audio/SoundThread.hpp"

#include "brax/audio/SoundManager.hpp"
#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/diagnostics/Logger.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace brax {

using platform::Event;

SoundThread::SoundThread(const Value& sound) {
    setSound(sound);
}

void SoundThread::setSound(const Value& sound) {
    // Null leaves the previous source and id in place, which is how `play` without a sound repeats
    // the last one.
    if (sound.isNull()) return;
    mSound = SoundManager::getSound(sound);
    mSoundId = sound.toString();
}

void SoundThread::setTransform(Ref<SoundTransform> transform) {
    Diagnostics::assertFatal(transform != nullptr, "Sound transform is null");
    mTrans = std::move(transform);
    applyTransform();
}

void SoundThread::setPosition(double pan) {
    mTrans->setPan(pan);
    applyTransform();
}

void SoundThread::setVolume(double volume) {
    mTrans->volume = volume;
    applyTransform();
}

void SoundThread::applyTransform() const {
    if (mChannel) mChannel.setSoundTransform(*mTrans);
}

void SoundThread::play(const Value& sound, bool loop, double startPosition, Ref<SoundTransform> transform) {
    stop();
    if (transform) mTrans = std::move(transform);
    setSound(sound);
    Diagnostics::assertFatal(bool(mSound), "Sound is null");
    mIsLooping = loop;
    // Raised before a channel is taken, so subscribers hear of the attempt even if none is free.
    // In that case `onSoundComplete` follows, and code that waits for the end still gets its call.
    SoundManager::onPlay.trigger(mSoundId, *mTrans);
    if (startChannel(startPosition, loop)) return;
    onSoundComplete.trigger(*this);
    Logger::warn("Failed to play sound.", SoundManager::LOG_TAG, true);
}

void SoundThread::stop() {
    if (mChannel) mChannel.stop();
    dropChannel();
}

void SoundThread::pause() {
    if (mState == State::PLAYING) {
        mResumePos = mChannel.position();
        mChannel.stop();
    }
    if (!isStopped()) mState = State::PAUSED;
}

void SoundThread::resume() {
    if (!isPaused()) return;
    if (mSound.isBuffering()) {
        mState = State::BUFFERING;
        return;
    }
    // A source repeats from its start position, so a loop first plays its rest once.
    startChannel(mResumePos, mIsLooping && mResumePos == 0);
}

void SoundThread::dispose() {
    stop();
    mSound = {};
}

bool SoundThread::startChannel(double position, bool endless) {
    dropChannel();
    mChannel = mSound.play(position, endless ? SoundSource::ENDLESS : 0, *mTrans);
    if (!mChannel) return false;
    mChannel.events().addEventListener(Event::SOUND_COMPLETE, this, &SoundThread::channel_onSoundComplete);
    mState = State::PLAYING;
    return true;
}

void SoundThread::dropChannel() {
    if (mChannel) mChannel.events().removeEventListener(Event::SOUND_COMPLETE, this);
    mChannel = {};
    mState = State::STOPPED;
}

void SoundThread::channel_onSoundComplete() {
    // A loop paused at 1500 resumes as a single play from 1500 to the end; its completion arrives
    // here and restarts at 0 with the endless count.
    if (mIsLooping)
        startChannel(0, true);
    else
        dropChannel();
    // Comes last, when the state is settled, so a subscriber can start the next sound from here.
    onSoundComplete.trigger(*this);
}

} // namespace brax
