/*
 * Forwards each call to whichever kind of channel the variant holds. Apart from the test for a
 * channel, the methods go through `withChannel`, which asserts that there is one and visits it
 * with a generic lambda. Each kind of channel must therefore offer the methods called here, with
 * matching result types.
 */
#include "brax/audio/PlaybackHandle.hpp"

#include "brax/audio/NetSoundChannel.hpp"
#include "brax/audio/SoundClipWrapper.hpp"
#include "brax/diagnostics/Diagnostics.hpp"
#include "platform/audio/SoundChannel.hpp"

namespace brax {

template <class Function>
decltype(auto) PlaybackHandle::withChannel(Function function) const {
    Diagnostics::assertFatal(bool(*this), "No sound is playing");
    return std::visit([&](const auto& channel) -> decltype(auto) { return function(*channel); }, mChannel);
}

PlaybackHandle::operator bool() const {
    // A default handle holds a null reference of the first kind, so the test is for null, not for
    // an empty variant.
    return std::visit([](const auto& channel) { return channel != nullptr; }, mChannel);
}

double PlaybackHandle::position() const {
    return withChannel([](auto& channel) { return channel.position(); });
}

void PlaybackHandle::stop() const {
    withChannel([](auto& channel) { channel.stop(); });
}

SoundTransform PlaybackHandle::soundTransform() const {
    return withChannel([](auto& channel) { return channel.soundTransform(); });
}

void PlaybackHandle::setSoundTransform(const SoundTransform& transform) const {
    withChannel([&](auto& channel) { channel.setSoundTransform(transform); });
}

platform::EventDispatcher& PlaybackHandle::events() const {
    // The return type is spelled out because a visit needs the same type from each kind of
    // channel, here a reference to their common base.
    return withChannel([](auto& channel) -> platform::EventDispatcher& { return channel; });
}

} // namespace brax
