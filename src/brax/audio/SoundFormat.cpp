/*
 * Defines the two formats and describes the type, under its registered name, as an extension of
 * `Enum`.
 */
#include "brax/audio/SoundFormat.hpp"

#include "platform/data/ClassBuilder.hpp"

namespace brax {

const SoundFormat SoundFormat::MP3{"mp3"};
const SoundFormat SoundFormat::OTHER{"other"};

void SoundFormat::describe(ClassBuilder<SoundFormat>& type) {
    type.name("com.ostrel.brax.audio::SoundFormat").extends<Enum>();
}

} // namespace brax
