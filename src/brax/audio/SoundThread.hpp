#pragma once

#include "brax/actions/Action.hpp"
#include "brax/audio/SoundSource.hpp"

namespace brax {

/// One managed voice: it plays one sound at a time, once or in a loop, with a volume and a pan of its own.
/// Sounds are named as for `SoundManager`.
class SoundThread : public Object, public IDisposable {
public:
    explicit SoundThread(const Value& sound = {});

    /// Raised when a play ends by itself, when a loop is started over, and when no channel was free.
    Action<SoundThread&> onSoundComplete;

    /// In the source's unit; 0 while stopped.
    double playhead() const { return mChannel ? mChannel.position() : 0; }
    double duration() const { return mSound.length(); }

    // Changes apply at once to what is playing, and to all later plays.
    const Ref<SoundTransform>& transform() const { return mTrans; }
    /// The voice shares the object with its other holders.
    void setTransform(Ref<SoundTransform> transform);
    /// The pan, from -1 (left) to 1 (right).
    double position() const { return mTrans->pan(); }
    void setPosition(double pan);
    double volume() const { return mTrans->volume; }
    void setVolume(double volume);

    bool isPlaying() const { return mState == State::PLAYING; }
    bool isPaused() const { return mState == State::PAUSED; }
    bool isStopped() const { return mState == State::STOPPED; }

    /// Without a sound, the last one is played again. A transform becomes the voice's own.
    void play(const Value& sound = {}, bool loop = false, double startPosition = 0,
              Ref<SoundTransform> transform = nullptr);
    void stop();
    void pause();
    void resume();
    void dispose() override;

private:
    enum class State { BUFFERING, STOPPED, PLAYING, PAUSED };

    void setSound(const Value& sound);
    bool startChannel(double position, bool endless);
    void dropChannel();
    void applyTransform() const;
    void channel_onSoundComplete();

    SoundSource mSound;
    std::string mSoundId;
    /// Kept while paused.
    PlaybackHandle mChannel;
    Ref<SoundTransform> mTrans = make<SoundTransform>();
    bool mIsLooping = false;
    State mState = State::STOPPED;
    double mResumePos = 0;
};

} // namespace brax
