/*
 * Plays one stream through its loops and reports the end with `SOUND_COMPLETE`. `play` listens for
 * the stream's completion and error; each completion starts the URL again while loops are left,
 * and the last one raises the event. An error closes the stream and gives it up, and no completion
 * is reported.
 */
#include "brax/audio/NetSoundChannel.hpp"

#include "platform/core/Parking.hpp"

namespace brax {

using platform::Event;

platform::SoundTransform NetSoundChannel::soundTransform() const {
    return mStream ? mStream->soundTransform() : platform::SoundTransform();
}

void NetSoundChannel::setSoundTransform(const platform::SoundTransform& transform) {
    if (mStream) mStream->setSoundTransform(transform);
}

void NetSoundChannel::play(double startSeconds, int loops, const platform::SoundTransform& transform) {
    if (!mStream) return;
    // Counts the repeats after the first pass: with 2, the sound is heard three times.
    mLoopsLeft = loops;
    mPlaying = true;
    mStream->setSoundTransform(transform);
    mStream->addEventListener(Event::COMPLETE, this, &NetSoundChannel::stream_onComplete);
    mStream->addEventListener(platform::ErrorEvent::IO_ERROR, this, &NetSoundChannel::stream_onError);
    mStream->play(mUrl);
    if (startSeconds > 0) mStream->seek(startSeconds);
}

void NetSoundChannel::stop() {
    if (mStream) mStream->close();
    mPlaying = false;
}

void NetSoundChannel::pause() {
    if (mStream) mStream->pause();
}

void NetSoundChannel::resume() {
    if (mStream) mStream->resume();
}

void NetSoundChannel::stream_onComplete() {
    // A completion that arrives after `stop` must neither start another loop nor be reported.
    if (!mPlaying) return;
    if (mLoopsLeft > 0) {
        --mLoopsLeft;
        mStream->play(mUrl);
    } else {
        mPlaying = false;
        dispatchEvent(Event(Event::SOUND_COMPLETE));
    }
}

void NetSoundChannel::stream_onError() {
    stop();
    platform::retire(mStream);
}

} // namespace brax
