#pragma once

#include "platform/audio/Sound.hpp"

namespace platform {

/// Plays a URL without a separate load, and can pause and seek. Its times are in seconds.
///
/// Between frames it raises `COMPLETE` at the end of play, or `IO_ERROR` for a URL that cannot be played.
/// The sound ends with the object.
class SoundStream : public EventDispatcher {
public:
    ~SoundStream() override { close(); }

    /// Seconds to gather before play begins. A file is all there at once.
    double bufferTime = 0;
    /// Whether to ask the server's leave first. A file has no server.
    bool checkPolicyFile = false;

    /// Plays from the beginning, in place of whatever played.
    void play(const std::string& url);
    void seek(double seconds);
    void pause();
    void resume();
    /// No further event is raised.
    void close();
    double time() const { return mChannel ? mChannel->position() / 1000 : mTime; }

    const SoundTransform& soundTransform() const { return mTransform; }
    void setSoundTransform(const SoundTransform& transform);

private:
    void startChannel();
    void stopChannel();
    void onSoundComplete();
    void fail(const std::string& text);

    Ref<Sound> mSound;
    Ref<SoundChannel> mChannel;
    SoundTransform mTransform;
    /// Where play goes on while there is no channel.
    double mTime = 0;
    bool mIsPaused = false;
};

} // namespace platform
