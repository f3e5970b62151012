#pragma once

#include <variant>

#include "brax/Base.hpp"
#include "platform/audio/SoundTransform.hpp"

namespace platform {
class EventDispatcher;
class SoundChannel;
} // namespace platform

namespace brax {

using platform::SoundTransform;
class NetSoundChannel;
class SoundClipWrapper;

/// One play of a sound source of any kind, or none. The sound plays on whether or not the handle is kept.
class PlaybackHandle {
public:
    PlaybackHandle() = default;
    template <class Channel>
    explicit PlaybackHandle(Ref<Channel> channel) : mChannel(std::move(channel)) {}

    explicit operator bool() const;

    /// Milliseconds for a loaded sound, seconds for a stream, and 0 for an art clip.
    double position() const;
    /// No completion follows.
    void stop() const;
    SoundTransform soundTransform() const;
    void setSoundTransform(const SoundTransform& transform) const;
    /// What raises `SOUND_COMPLETE`.
    platform::EventDispatcher& events() const;

private:
    template <class Function>
    decltype(auto) withChannel(Function function) const;

    std::variant<Ref<platform::SoundChannel>, Ref<NetSoundChannel>, Ref<SoundClipWrapper>> mChannel;
};

} // namespace brax
