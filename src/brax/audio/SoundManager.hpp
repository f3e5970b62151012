#pragma once

#include "brax/actions/Action.hpp"
#include "brax/audio/SoundSource.hpp"

namespace brax {

class SoundBank;

/// Finds sounds and plays them, and owns the global volume.
///
/// An id is as a rule a text: the name of a sound in a bank ("click"), or else a content id
/// ("audio/game_drone"). It may also be a sound source, an art clip, a `VirtualFile` or a class.
class SoundManager final {
public:
    static constexpr std::string_view LOG_TAG = "SOUND";

    SoundManager() = delete;

    /// A name that no bank holds is also looked up as a class of the program.
    static inline bool sSearchCurrentDomain = false;

    /// Raised with the id, as text, and the transform of every sound that `play` or a `SoundThread` starts.
    static inline Action<std::string, SoundTransform> onPlay;

    /// The transform of every `play` that is given none.
    static SoundTransform& defaultSoundTransform();
    static void setDefaultSoundTransform(const SoundTransform& transform);
    /// The transform over all output.
    static SoundTransform soundTransform();
    static void setSoundTransform(const SoundTransform& transform);
    static double volume() { return soundTransform().volume; }
    static void setVolume(double volume);

    /// Banks are searched in the order in which they were added.
    static void addSoundBank(Ref<SoundBank> bank);
    static void removeSoundBank(const Ref<SoundBank>& bank);
    static void flushSoundBanks();
    /// The packages that the class search tries.
    static void addSoundPrefix(std::string prefix);
    static void removeSoundPrefix(const std::string& prefix);

    /// Plays once. An id that resolves to nothing logs the warning "Missing sound"; a content id without a
    /// file is an error.
    static PlaybackHandle play(const Value& id, const SoundTransform& transform);
    static PlaybackHandle play(const Value& id, const Ref<SoundTransform>& transform = nullptr) {
        return play(id, transform ? *transform : defaultSoundTransform());
    }

    static SoundSource getSound(const Value& id);
    /// True only where `getSound` would give a sound: false when resolving fails or gives nothing.
    static bool hasSound(const Value& id);
};

} // namespace brax
