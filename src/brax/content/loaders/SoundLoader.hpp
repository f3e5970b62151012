#pragma once

#include "brax/audio/SoundFormat.hpp"
#include "brax/content/loaders/FileLoader.hpp"

namespace brax {

/// Loads one sound file. It is open, and its sound can be played, as soon as `load` has returned.
class SoundLoader : public FileLoader {
public:
    static void describe(ClassBuilder<SoundLoader>& type);

    explicit SoundLoader(Source url = {}, double bufferTime = 0, const SoundFormat* format = nullptr)
        : FileLoader(std::move(url)), bufferTime(bufferTime), format(format ? format : &SoundFormat::MP3) {}

    /// A `platform::Sound`, or a `NetSoundStream` for the format `OTHER`.
    Value data() override { return mConnection; }
    void load() override;
    void unload() override;
    Ref<Object> clone() const override;

    /// Milliseconds to gather before a stream begins to play.
    double bufferTime;
    const SoundFormat* format;

private:
    Ref<Object> mConnection;
};

} // namespace brax
