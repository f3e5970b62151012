/*
 * Opens a sound held in memory through libsndfile and hands out stretches of it as stereo. The
 * library reaches the bytes through the callbacks of `memoryAccess`, which get the decoder itself
 * as `self` and share its `mOffset`, so the object must stay where it is while the file is open.
 */
#include "platform/audio/Decoder.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <fmt/format.h>

#include "platform/core/Error.hpp"

namespace platform {

namespace {

constexpr int HIGHEST_RATE = 384'000;

// NaN and the infinities become silence; a finite 9.5 becomes 4.
float sane(float value) {
    return std::isfinite(value) ? std::clamp(value, -4.0F, 4.0F) : 0;
}

} // namespace

Decoder::Decoder(std::string_view name, std::string_view bytes) : mName(name), mBytes(bytes) {
    // The library keeps the outcome of opening a file in a global.
    static std::mutex opening;
    const std::lock_guard lock(opening);
    SF_VIRTUAL_IO access = memoryAccess();
    mFile.reset(sf_open_virtual(&access, SFM_READ, &mInfo, this));
    // With a null handle this reads the global outcome, so it must come before the lock is
    // released.
    if (!mFile) fail(sf_strerror(nullptr));
    if (length() <= 0 || length() == SF_COUNT_MAX) fail("It is empty or cut short.");
    if (rate() <= 0 || rate() > HIGHEST_RATE) fail("Its sample rate is out of range.");
}

void Decoder::read(std::int64_t first, std::span<Sample> samples) {
    const int channels = mInfo.channels;
    const auto wanted = std::ssize(samples);
    // The zeros are what remains wherever the file gives fewer samples than wanted.
    mInterleaved.assign(wanted * channels, 0);
    // Reading straight on needs no seek.
    const bool found = first == mNextSample || sf_seek(mFile.get(), first, SEEK_SET) == first;
    const sf_count_t got = found ? sf_readf_float(mFile.get(), mInterleaved.data(), wanted) : 0;
    mNextSample = first + wanted;

    // The length of an MP3 file may be an estimate, so a little silence at the end is no damage.
    if (got < wanted && length() - (first + got) > rate() / 2) fail("It is damaged or cut short.");
    // Mono goes to both sides; channels after the second are dropped.
    for (std::ptrdiff_t i = 0; i < wanted; ++i)
        samples[i] = {sane(mInterleaved[i * channels]), sane(mInterleaved[i * channels + (channels > 1)])};
}

void Decoder::fail(std::string_view reason) const {
    throw Error(fmt::format("Cannot decode the sound \"{}\": {}", mName, reason));
}

SF_VIRTUAL_IO Decoder::memoryAccess() {
    SF_VIRTUAL_IO access{};
    access.get_filelen = [](void* self) -> sf_count_t {
        return std::ssize(static_cast<Decoder*>(self)->mBytes);
    };
    access.tell = [](void* self) { return static_cast<Decoder*>(self)->mOffset; };
    access.seek = [](sf_count_t offset, int whence, void* self) {
        auto& decoder = *static_cast<Decoder*>(self);
        const sf_count_t size = std::ssize(decoder.mBytes);
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? decoder.mOffset : size;
        // Keeps the offset between 0 and the size, since `copy` in the read callback throws for a
        // start beyond the end. With 100 bytes, 10 past `SEEK_END` gives 100, where a read copies
        // nothing.
        return decoder.mOffset = base + std::clamp(offset, -base, size - base);
    };
    access.read = [](void* into, sf_count_t count, void* self) {
        auto& decoder = *static_cast<Decoder*>(self);
        const auto copied =
            static_cast<sf_count_t>(decoder.mBytes.copy(static_cast<char*>(into), count, decoder.mOffset));
        decoder.mOffset += copied;
        return copied;
    };
    return access;
}

} // namespace platform
