#pragma once

#include <optional>

#include "platform/audio/SoundChannel.hpp"
#include "platform/io/Transfer.hpp"

namespace platform {

/// An MP3, Ogg or WAV sound, made from bytes or loaded by URL. It holds the file's bytes and is decoded as
/// it plays. It can be played as soon as `load` has returned.
class Sound : public Transfer {
public:
    Sound() = default;
    /// The bytes are first looked at when they are needed; damage is then an error with the name in it.
    Sound(std::string name, std::string bytes) : mName(std::move(name)), mBytes(std::move(bytes)) {}

    /// Plays from `startMs` to the end, and then that stretch `loops` more times without a gap. Null when no
    /// channel is free or nothing is loaded.
    Ref<SoundChannel> play(double startMs = 0, int loops = 0,
                           const SoundTransform& transform = SoundTransform());

    /// In milliseconds; 0 when nothing is loaded.
    double length() const;
    /// Whether play would wait for more data. A file is read whole, so it never would.
    bool isBuffering() const { return false; }

private:
    void accept(std::string bytes) override;
    const Ref<const Recording>& recording() const;

    std::string mName;
    /// Until the recording has been made of them.
    mutable std::optional<std::string> mBytes;
    mutable Ref<const Recording> mRecording;
};

} // namespace platform
