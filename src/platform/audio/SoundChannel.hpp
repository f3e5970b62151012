#pragma once

#include <mutex>

#include "platform/audio/SoundTransform.hpp"
#include "platform/audio/Voice.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace platform {

/// One playing sound. It plays on whether or not anyone holds it, and raises `SOUND_COMPLETE` between frames
/// when it has played to its end.
class SoundChannel : public EventDispatcher {
public:
    /// Only the mixer makes channels.
    SoundChannel(Ref<const Recording> recording, double startMs, int loops, const SoundTransform& transform);

    /// The name of the sound.
    const std::string& name() const { return mName; }
    /// Milliseconds from the beginning of the sound; after `stop`, where it stopped.
    double position() const;
    /// No completion follows.
    void stop();

    const SoundTransform& soundTransform() const { return mTransform; }
    void setSoundTransform(const SoundTransform& transform);

    /// For the event loop: unless it was stopped, frees the channel and raises `SOUND_COMPLETE`. Throws if
    /// damage ended the sound early.
    void announceEnd();

private:
    friend class Mixer;

    std::string mName;
    /// Guards the rest against the audio thread.
    mutable std::mutex mMutex;
    Voice mVoice;
    SoundTransform mTransform;
    bool mIsStopped = false;
};

} // namespace platform
