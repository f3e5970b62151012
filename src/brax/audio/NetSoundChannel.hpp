#pragma once

#include "brax/Base.hpp"
#include "platform/audio/SoundStream.hpp"

namespace brax {

/// One play of a `NetSoundStream`. After an error of its stream it is dead, and does nothing.
class NetSoundChannel : public platform::EventDispatcher {
public:
    NetSoundChannel(Ref<platform::SoundStream> stream, std::string url)
        : mStream(std::move(stream)), mUrl(std::move(url)) {}

    platform::SoundTransform soundTransform() const;
    void setSoundTransform(const platform::SoundTransform& transform);
    /// In seconds.
    double position() const { return mStream ? mStream->time() : 0; }
    /// Also while paused.
    bool isPlaying() const { return mPlaying; }

    /// Every loop starts at the beginning, wherever the first pass did.
    void play(double startSeconds, int loops, const platform::SoundTransform& transform);
    void stop();
    void pause();
    void resume();

private:
    void stream_onComplete();
    void stream_onError();

    Ref<platform::SoundStream> mStream;
    std::string mUrl;
    int mLoopsLeft = 0;
    bool mPlaying = false;
};

} // namespace brax
