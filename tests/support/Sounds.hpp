#pragma once

#include <span>
#include <string>

#include "platform/audio/Sample.hpp"

namespace tests {

/// A mono WAV file of a sine tone at half of full scale.
std::string toneFile(double milliseconds, double hertz = 440, int rate = 44'100);

/// The highest level on either side.
double peakOf(std::span<const platform::Sample> samples);

} // namespace tests
