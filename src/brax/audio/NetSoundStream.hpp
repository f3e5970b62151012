#pragma once

#include "brax/audio/NetSoundChannel.hpp"

namespace brax {

/// A sound that is fetched anew, as a stream, for each play. Its times are in seconds.
class NetSoundStream : public Object {
public:
    struct Settings {
        /// Milliseconds.
        double bufferTime = 0;
        bool checkPolicyFile = false;
    };

    const std::string& url() const { return mUrl; }

    /// Only records its arguments.
    void load(const platform::UrlRequest& request, std::optional<Settings> settings = {});
    Ref<NetSoundChannel> play(double startSeconds = 0, int loops = 0,
                              const platform::SoundTransform& transform = platform::SoundTransform());

private:
    std::string mUrl;
    std::optional<Settings> mContext;
    /// A stream ends with its channel, which the caller of `play` need not keep.
    std::vector<Ref<NetSoundChannel>> mChannels;
};

} // namespace brax
