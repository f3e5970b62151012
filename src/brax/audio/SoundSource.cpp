/*
 * Holds one of three kinds of playable reference in a variant and forwards playing to whichever is
 * there. Having nothing is no separate alternative: it is a null reference, so emptiness is asked
 * of the held reference and not of the variant. Length and buffering are answered for a loaded
 * sound alone.
 */
#include "brax/audio/SoundSource.hpp"

#include "brax/audio/NetSoundStream.hpp"
#include "brax/audio/SoundClipWrapper.hpp"
#include "platform/audio/Sound.hpp"

namespace brax {

SoundSource::SoundSource(const Value& value) {
    if (const auto sound = value.as<platform::Sound>())
        mSource = sound;
    else if (const auto stream = value.as<NetSoundStream>())
        mSource = stream;
    else if (const auto wrapper = value.as<SoundClipWrapper>())
        mSource = wrapper;
    else if (const auto clip = value.as<platform::MovieClip>())
        mSource = make<SoundClipWrapper>(clip);
    else if (!value.isNull())
        throw Error("sound is wrong type");
}

SoundSource::operator bool() const {
    return std::visit([](const auto& source) { return source != nullptr; }, mSource);
}

SoundSource::operator Value() const {
    return std::visit([](const auto& source) { return Value(source); }, mSource);
}

PlaybackHandle SoundSource::play(double start, int loops, const SoundTransform& transform) const {
    // The visitor calls through the held reference, which is null in an empty source, so this test
    // has to come first.
    if (!*this) return {};
    return std::visit(
        [&](const auto& source) { return PlaybackHandle(source->play(start, loops, transform)); }, mSource);
}

double SoundSource::length() const {
    return loadedSound() ? loadedSound()->length() : 0;
}

bool SoundSource::isBuffering() const {
    return loadedSound() && loadedSound()->isBuffering();
}

platform::Sound* SoundSource::loadedSound() const {
    const auto* sound = std::get_if<Ref<platform::Sound>>(&mSource);
    return sound ? sound->get() : nullptr;
}

} // namespace brax
