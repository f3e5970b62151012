/*
 * Remembers a URL and its settings, and opens a new stream with a channel of its own for each
 * play.
 */
#include "brax/audio/NetSoundStream.hpp"

namespace brax {

void NetSoundStream::load(const platform::UrlRequest& request, std::optional<Settings> settings) {
    mUrl = request.url;
    mContext = settings;
}

Ref<NetSoundChannel> NetSoundStream::play(double startSeconds, int loops,
                                          const platform::SoundTransform& transform) {
    const auto stream = make<platform::SoundStream>();
    if (mContext) {
        // From milliseconds to seconds: 1500 becomes 1.5.
        stream->bufferTime = mContext->bufferTime / 1000;
        stream->checkPolicyFile = mContext->checkPolicyFile;
    }
    const auto channel = make<NetSoundChannel>(stream, mUrl);
    channel->play(startSeconds, loops, transform);
    // Channels that have ended are let go here, at the next play. Paused ones still count as
    // playing and stay.
    std::erase_if(mChannels, [](const auto& earlier) { return !earlier->isPlaying(); });
    mChannels.push_back(channel);
    return channel;
}

} // namespace brax
