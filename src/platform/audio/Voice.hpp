#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/audio/Recording.hpp"
#include "platform/audio/Sample.hpp"

namespace platform {

class Decoder;

/// One play of a recording at the mixer's rate. It decodes only what is rendered, as it is rendered, and
/// takes the same time whether it is rendered or skipped.
class Voice {
public:
    /// Plays from `startMs` to the end, and then that stretch `loops` more times.
    Voice(std::shared_ptr<const Recording> recording, double startMs, int loops);
    ~Voice();

    /// Fills `samples` with what comes next, and with silence after the end.
    void render(std::span<Sample> samples);
    /// Moves on by a number of the mixer's samples.
    void skip(double count);

    bool hasEnded() const { return mPlayed >= mTotal || !mError.empty(); }
    /// How many of the mixer's samples are left to play.
    double samplesLeft() const { return hasEnded() ? 0 : (mTotal - mPlayed) / mStep; }
    /// Why it ended early, if it did.
    const std::string& error() const { return mError; }
    /// Milliseconds from the beginning of the recording.
    double position() const;

private:
    void fillWindow(std::int64_t first, std::int64_t end);

    std::shared_ptr<const Recording> mRecording;
    // All in the recording's samples, with the loops laid end to end.
    std::int64_t mStart;
    std::int64_t mPassLength;
    double mTotal;
    double mStep;
    double mPlayed = 0;

    std::unique_ptr<Decoder> mDecoder;
    std::vector<Sample> mWindow;
    std::int64_t mWindowStart = -1;
    std::string mError;
};

} // namespace platform
