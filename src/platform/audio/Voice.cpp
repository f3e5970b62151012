/*
 * Renders a recording at the mixer's rate, repeating the stretch from the start point without a
 * gap. `mPlayed` counts the recording's samples over all passes; `render` decodes a small window
 * around it, interpolates, and moves it on through `skip`.
 */
#include "platform/audio/Voice.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/Decoder.hpp"
#include "platform/audio/Mixer.hpp"

namespace platform {

namespace {

std::int64_t sampleAt(const Recording& recording, double milliseconds) {
    const double sample = std::max(0.0, milliseconds) * recording.rate / 1000;
    return std::llround(std::min(sample, static_cast<double>(recording.length)));
}

/// The Catmull-Rom curve through four neighbours, at `t` of the way from `b` to `c`.
float interpolate(float a, float b, float c, float d, float t) {
    return b + 0.5F * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

} // namespace

// With 1000 samples, a start at 200 and 2 loops, a pass is 800 and the total 2400. A recording at
// 22050 Hz moves 0.5 samples per output sample.
Voice::Voice(std::shared_ptr<const Recording> recording, double startMs, int loops)
    : mRecording(std::move(recording)),
      mStart(sampleAt(*mRecording, startMs)),
      mPassLength(mRecording->length - mStart),
      mTotal(mPassLength * (std::max(loops, 0) + 1.0)),
      mStep(1.0 * mRecording->rate / Mixer::RATE) {}

Voice::~Voice() = default;

void Voice::render(std::span<Sample> samples) {
    std::ranges::fill(samples, Sample{});
    if (hasEnded()) return;
    const auto count = static_cast<double>(samples.size());
    try {
        // The curve needs one neighbour before and two after each place. From 10, four outputs at
        // step 0.5 fetch 9 to 14.
        fillWindow(static_cast<std::int64_t>(mPlayed) - 1,
                   static_cast<std::int64_t>(mPlayed + count * mStep) + 3);
    } catch (const std::exception& error) {
        // Kept as text, which `SoundChannel::announceEnd` throws later, outside the mixing.
        mError = error.what();
        return;
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double place = mPlayed + i * mStep;
        if (place >= mTotal) break;
        const auto whole = static_cast<std::int64_t>(place);
        const auto t = static_cast<float>(place - whole);
        const Sample* near = &mWindow[whole - 1 - mWindowStart];
        samples[i] = {interpolate(near[0].left, near[1].left, near[2].left, near[3].left, t),
                      interpolate(near[0].right, near[1].right, near[2].right, near[3].right, t)};
    }
    skip(count);
}

void Voice::skip(double count) {
    mPlayed = std::min(mPlayed + count * mStep, mTotal);
}

double Voice::position() const {
    // At the end `fmod` would give 0, the start of a pass, or NaN for a pass of no length.
    const double inPass = mPlayed >= mTotal ? mPassLength : std::fmod(mPlayed, mPassLength);
    return 1000 * (mStart + inPass) / mRecording->rate;
}

void Voice::fillWindow(std::int64_t first, std::int64_t end) {
    if (!mDecoder) mDecoder = std::make_unique<Decoder>(mRecording->name, mRecording->bytes);
    mWindow.erase(mWindow.begin(), mWindow.begin() + std::min(first - mWindowStart, std::ssize(mWindow)));
    mWindowStart = first;

    // Samples still in the window are not decoded again. Index -1, before the first sample, stays
    // silent.
    std::int64_t next = std::max<std::int64_t>(first + std::ssize(mWindow), 0);
    if (next < end) mWindow.resize(end - first);
    while (next < end && next < mTotal) {
        const std::int64_t inPass = next % mPassLength;
        // Stops at the seam between passes: with passes of 800, fetching 790 to 810 reads 10
        // samples, then 10 more from `mStart`.
        const std::int64_t count = std::min(end - next, mPassLength - inPass);
        mDecoder->read(mStart + inPass, std::span(mWindow).subspan(next - first, count));
        next += count;
    }
}

} // namespace platform
