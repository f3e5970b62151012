#pragma once

#include "brax/struct/Enum.hpp"

namespace brax {

/// How a sound file is played.
class SoundFormat final : public EnumOf<SoundFormat> {
public:
    /// As a loaded sound, whatever its encoding.
    static const SoundFormat MP3;
    /// As a stream.
    static const SoundFormat OTHER;

    static void describe(ClassBuilder<SoundFormat>& type);

    using EnumOf::EnumOf;
};

} // namespace brax
