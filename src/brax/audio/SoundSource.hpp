#pragma once

#include "brax/audio/PlaybackHandle.hpp"
#include "platform/data/Value.hpp"

namespace platform {
class Sound;
}

namespace brax {

class NetSoundStream;

/// Something that can be played (a loaded sound, a stream or an art clip), or nothing.
class SoundSource {
public:
    /// The loop count that never ends.
    static constexpr int ENDLESS = 2147483647;

    SoundSource() = default;
    /// An art clip gets a new `SoundClipWrapper`. Fails for a value that is neither null nor a source.
    explicit SoundSource(const Value& value);

    explicit operator bool() const;
    /// So that a source serves as a sound id.
    operator Value() const;
    friend bool operator==(const SoundSource&, const SoundSource&) = default;

    /// Plays from `start` to the end, and then that stretch `loops` more times. No handle when no channel
    /// is free.
    PlaybackHandle play(double start, int loops, const SoundTransform& transform) const;
    /// Milliseconds; 0 for a stream and for an art clip.
    double length() const;
    bool isBuffering() const;

private:
    platform::Sound* loadedSound() const;

    std::variant<Ref<platform::Sound>, Ref<NetSoundStream>, Ref<SoundClipWrapper>> mSource;
};

} // namespace brax
