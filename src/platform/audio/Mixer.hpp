#pragma once

#include "platform/audio/SoundChannel.hpp"

namespace platform {

/// Adds up all that plays. `mix` may be called from the audio thread, all else only from the loop's.
class Mixer {
public:
    /// Samples a second.
    static constexpr int RATE = 44'100;
    static constexpr std::size_t CHANNELS = 32;

    /// `AMBIENT` sound leaves other programs' sound playing and obeys a tablet's silent switch. A desktop
    /// treats both alike.
    enum class AudioMode { MEDIA, AMBIENT };
    AudioMode audioMode = AudioMode::MEDIA;

    /// Null when no channel is free.
    Ref<SoundChannel> play(Ref<const Recording> recording, double startMs, int loops,
                           const SoundTransform& transform);
    /// No completion follows.
    void stopAll();
    /// The channels that play now, oldest first.
    std::vector<Ref<SoundChannel>> playing() const;

    /// The one transform over all output.
    const SoundTransform& soundTransform() const { return mTransform; }
    void setSoundTransform(const SoundTransform& transform);

    // The host moves the sounds on, by one of these two.
    void mix(std::span<Sample> output);
    /// Lets time pass without decoding anything.
    void skip(double milliseconds);

    /// For the event loop: lets go of the stopped channels, and gives those whose end is to be announced.
    std::vector<Ref<SoundChannel>> collectEnded();
    /// How long until the first of the sounds that play now ends; infinity when none will.
    double millisecondsToNextEnd() const;

private:
    void limit(std::span<Sample> output);

    /// Guards the list and the transform against the audio thread. Taken before a channel's own.
    mutable std::mutex mMutex;
    std::vector<Ref<SoundChannel>> mChannels;
    SoundTransform mTransform;
    std::vector<Sample> mScratch;
    float mLimiterGain = 1;
};

} // namespace platform
