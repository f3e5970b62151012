/*
 * Keeps one muted state and applies it to the sound manager and the four voices through
 * setMuted().
 */
#include "zolt/VideDozadIduvura.hpp"

#include "brax/audio/SoundManager.hpp"

namespace zolt {

void VideDozadIduvura::keepDronePlaying() const {
    if (!mDroneVoice->isPlaying()) mDroneVoice->play(LEVEL_DRONE, true);
}

bool VideDozadIduvura::toggleMute() {
    setMuted(!mMuted);
    return mMuted;
}

void VideDozadIduvura::focusOutMute() {
    // True if the loss of focus did the muting; a second loss keeps the flag, while a player's own
    // mute leaves it false.
    mMutedByFocus = mMutedByFocus || !mMuted;
    setMuted(true);
}

void VideDozadIduvura::focusInMute() {
    if (std::exchange(mMutedByFocus, false)) setMuted(false);
}

void VideDozadIduvura::setMuted(bool muted) {
    mMuted = muted;
    const double volume = muted ? 0 : 1;
    brax::SoundManager::setVolume(volume);
    for (const auto& voice : {mTitleVoice, mSpeechVoice, mElectricVoice, mDroneVoice})
        voice->setVolume(volume);
}

} // namespace zolt
