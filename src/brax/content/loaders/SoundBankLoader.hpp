#pragma once

#include "brax/audio/SoundBank.hpp"
#include "brax/content/loaders/FileLoader.hpp"

namespace brax {

/// Loads a library of sounds into a new `SoundBank`.
class SoundBankLoader : public FileLoader {
public:
    static void describe(ClassBuilder<SoundBankLoader>& type);

    explicit SoundBankLoader(Source url = {}, bool autoRegister = true)
        : FileLoader(std::move(url)), autoRegister(autoRegister) {}

    Value data() override { return mConnection; }
    void load() override;
    /// Also takes the bank out of the sound manager, and stops what it plays.
    void unload() override;

    /// Whether the bank is added to the sound manager as loading starts.
    bool autoRegister;

private:
    Ref<SoundBank> mConnection;
};

} // namespace brax
