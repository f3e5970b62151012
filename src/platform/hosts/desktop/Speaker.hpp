#pragma once

#include <atomic>

#include <SDL.h>

#include "platform/audio/Mixer.hpp"

namespace platform {

/// Plays the mixer on the sound device. While no device takes sound, the clock moves the mixer on, so
/// that completions still arrive.
class Speaker {
public:
    explicit Speaker(Mixer& mixer) : mMixer(mixer) {}
    ~Speaker();

    /// Opens the device on another thread, because a sound server can be slow to answer. Only the first
    /// call counts.
    void open();
    /// To be called on every turn of the loop, with the host's time.
    void keepTime(double now);

private:
    void openDevice();
    static void SDLCALL fill(void* speaker, Uint8* bytes, int size);

    Mixer& mMixer;
    SDL_Thread* mOpener = nullptr;
    SDL_AudioDeviceID mDevice = 0;
    std::atomic<bool> mHasNoDevice = false;
    std::atomic<bool> mWasFilled = true;
    double mLastFill = 0;
    double mLastTurn = 0;
};

} // namespace platform
