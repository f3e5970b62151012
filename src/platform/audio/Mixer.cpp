#include "platform/audio/Mixer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

/// The part of the way back to full gain that the limiter goes with each sample: it takes about 100 ms.
constexpr float LIMITER_RELEASE = 1.0F / (Mixer::RATE / 10);

/// A transform's four gains with its volume worked in.
struct Gains {
    explicit Gains(const SoundTransform& transform)
        : leftToLeft(of(transform, transform.leftToLeft)),
          leftToRight(of(transform, transform.leftToRight)),
          rightToLeft(of(transform, transform.rightToLeft)),
          rightToRight(of(transform, transform.rightToRight)) {}

    /// A volume that is not a number, as a tween's before its first update, is silence.
    static float of(const SoundTransform& transform, double gain) {
        const double product = std::max(0.0, transform.volume) * gain;
        return std::isnan(product) ? 0 : static_cast<float>(std::clamp(product, -1000.0, 1000.0));
    }

    Sample apply(Sample in) const {
        return {in.left * leftToLeft + in.right * rightToLeft,
                in.left * leftToRight + in.right * rightToRight};
    }

    float leftToLeft, leftToRight, rightToLeft, rightToRight;
};

} // namespace

Ref<SoundChannel> Mixer::play(Ref<const Recording> recording, double startMs, int loops,
                              const SoundTransform& transform) {
    if (playing().size() >= CHANNELS) return nullptr;
    auto channel = make<SoundChannel>(std::move(recording), startMs, loops, transform);
    const std::lock_guard lock(mMutex);
    mChannels.push_back(channel);
    return channel;
}

void Mixer::stopAll() {
    for (const auto& channel : mChannels) channel->stop();
}

std::vector<Ref<SoundChannel>> Mixer::playing() const {
    std::vector<Ref<SoundChannel>> channels;
    for (const auto& channel : mChannels)
        if (!channel->mIsStopped) channels.push_back(channel);
    return channels;
}

void Mixer::setSoundTransform(const SoundTransform& transform) {
    const std::lock_guard lock(mMutex);
    mTransform = transform;
}

void Mixer::mix(std::span<Sample> output) {
    std::ranges::fill(output, Sample{});
    mScratch.resize(output.size());
    const std::lock_guard lock(mMutex);
    for (const auto& channel : mChannels) {
        const std::lock_guard channelLock(channel->mMutex);
        if (channel->mIsStopped) continue;
        channel->mVoice.render(mScratch);
        const Gains gains(channel->mTransform);
        for (std::size_t i = 0; i < output.size(); ++i) {
            const Sample sample = gains.apply(mScratch[i]);
            output[i].left += sample.left;
            output[i].right += sample.right;
        }
    }
    const Gains gains(mTransform);
    for (Sample& sample : output) sample = gains.apply(sample);
    limit(output);
}

/// Turns the whole mix down at a peak and slowly up again, which is far less harsh than clipping.
void Mixer::limit(std::span<Sample> output) {
    for (Sample& sample : output) {
        mLimiterGain += (1 - mLimiterGain) * LIMITER_RELEASE;
        const float peak = std::max(std::abs(sample.left), std::abs(sample.right));
        if (peak * mLimiterGain > 1) mLimiterGain = 1 / peak;
        sample = {sample.left * mLimiterGain, sample.right * mLimiterGain};
    }
}

void Mixer::skip(double milliseconds) {
    for (const auto& channel : mChannels) {
        const std::lock_guard lock(channel->mMutex);
        if (!channel->mIsStopped) channel->mVoice.skip(milliseconds * RATE / 1000);
    }
}

double Mixer::millisecondsToNextEnd() const {
    const std::lock_guard lock(mMutex);
    double samples = std::numeric_limits<double>::infinity();
    for (const auto& channel : mChannels) {
        const std::lock_guard channelLock(channel->mMutex);
        samples = std::min(samples, channel->mIsStopped ? 0 : channel->mVoice.samplesLeft());
    }
    return samples * 1000 / RATE;
}

std::vector<Ref<SoundChannel>> Mixer::collectEnded() {
    std::vector<Ref<SoundChannel>> ended;
    const std::unique_lock lock(mMutex, std::try_to_lock);
    // While the audio thread mixes, the next turn will do.
    if (!lock) return ended;
    for (auto& channel : mChannels) {
        // A stopped one goes with the result, so that it is not destroyed under the lock.
        if (channel->mIsStopped)
            ended.push_back(std::move(channel));
        else if (channel->mVoice.hasEnded())
            ended.push_back(channel);
    }
    std::erase(mChannels, nullptr);
    return ended;
}

} // namespace platform
