/*
 * Builds WAV files from nested chunks of little-endian numbers, and measures the peak of samples.
 */
#include "support/Sounds.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tests {

namespace {

// Lowest byte first: 44100 is 0xAC44, which in 4 bytes gives 44 AC 00 00.
std::string littleEndian(long value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

// The size counts the body alone, without the name and the size field.
std::string chunk(const std::string& name, const std::string& body) {
    return name + littleEndian(std::ssize(body), 4) + body;
}

} // namespace

std::string toneFile(double milliseconds, double hertz, int rate) {
    std::string samples;
    for (int i = 0; i < std::lround(milliseconds * rate / 1000); ++i)
        samples += littleEndian(std::lround(16384 * std::sin(2 * std::numbers::pi * hertz * i / rate)), 2);
    // In order: PCM, one channel, samples per second, bytes per second, bytes per sample, bits per
    // sample.
    const std::string monoPcm16 = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(rate, 4) +
                                  littleEndian(2L * rate, 4) + littleEndian(2, 2) + littleEndian(16, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", monoPcm16) + chunk("data", samples));
}

double peakOf(std::span<const platform::Sample> samples) {
    float peak = 0;
    for (const auto& sample : samples) peak = std::max({peak, std::abs(sample.left), std::abs(sample.right)});
    return peak;
}

} // namespace tests
