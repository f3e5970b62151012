#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <sndfile.h>

#include "platform/audio/Sample.hpp"

namespace platform {

/// Turns the bytes of a sound file into stereo samples, a piece at a time. Damage is an error with the
/// sound's name in it.
class Decoder {
public:
    /// It borrows the name and the bytes.
    Decoder(std::string_view name, std::string_view bytes);
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    int rate() const { return mInfo.samplerate; }
    std::int64_t length() const { return mInfo.frames; }

    /// Fills `samples` with those from `first` on.
    void read(std::int64_t first, std::span<Sample> samples);

private:
    [[noreturn]] void fail(std::string_view reason) const;
    static SF_VIRTUAL_IO memoryAccess();

    std::string_view mName;
    std::string_view mBytes;
    sf_count_t mOffset = 0;
    SF_INFO mInfo{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> mFile{nullptr, sf_close};
    std::int64_t mNextSample = 0;
    std::vector<float> mInterleaved;
};

} // namespace platform
