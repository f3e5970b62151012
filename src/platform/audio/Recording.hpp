#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// The bytes of an MP3, Ogg or WAV file whose header has been read. It never changes, so the audio thread
/// may share it.
struct Recording {
    /// An error, with the name in it, for bytes that are no sound.
    Recording(std::string name, std::string bytes);

    double milliseconds() const { return 1000.0 * static_cast<double>(length) / rate; }

    std::string name;
    std::string bytes;
    /// Samples a second, and samples in all.
    int rate = 0;
    std::int64_t length = 0;
};

} // namespace platform
