#pragma once

#include "brax/audio/PlaybackHandle.hpp"
#include "brax/content/Vmo.hpp"

namespace brax {

/// A library of sounds. Each symbol yields one loaded sound, made on first use and shared from then on.
class SoundBank : public Vmo {
public:
    Value getInstance(std::string_view name, std::string_view prefix = {}) override;
    void play(std::string_view name, double startPosition = 0, int loops = 0,
              const SoundTransform& transform = SoundTransform());

    void load(const platform::UrlRequest& request, const platform::LoaderContext& context = {}) override;
    void close() override;
    void unload() override;
    void unloadAndStop() override;

private:
    /// By the name of the sound's class.
    std::map<std::string, Value> mCache;
};

} // namespace brax
