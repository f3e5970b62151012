/*
 * Joins the mixer to SDL's sound device across three threads. `open` starts one that opens the
 * device, SDL's audio thread then calls `fill` for each buffer, and the loop calls `keepTime`. Two
 * atomic flags pass between them: that no device could be had, and that a buffer has been filled
 * since the last turn.
 */
#include "platform/hosts/desktop/Speaker.hpp"

#include <dlfcn.h>

namespace platform {

namespace {

constexpr int BUFFER_SAMPLES = 1024;
/// How long sounds wait for a device that is opening, or has stopped asking for more.
constexpr double PATIENCE_MS = 500;

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA fills the error stream with complaints, though silence is no error here.
void hushAlsa() {
    // Looked up at run time, so that the program needs no link to ALSA; without the symbol nothing
    // is done.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&ignoreComplaint))>(setHandler)(ignoreComplaint);
}

} // namespace

Speaker::~Speaker() {
    // The opener uses this object and sets mDevice, so it must end before mDevice is read. SDL
    // takes a null thread as nothing to wait for.
    SDL_WaitThread(mOpener, nullptr);
    if (mDevice != 0) SDL_CloseAudioDevice(mDevice);
}

void Speaker::open() {
    if (mOpener || mHasNoDevice) return;
    const auto work = [](void* speaker) {
        static_cast<Speaker*>(speaker)->openDevice();
        return 0;
    };
    mOpener = SDL_CreateThread(work, "open speaker", this);
    if (!mOpener) mHasNoDevice = true;
}

void Speaker::openDevice() {
    hushAlsa();
    const SDL_AudioSpec format{.freq = Mixer::RATE,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BUFFER_SAMPLES,
                               .callback = fill,
                               .userdata = this};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        mDevice = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // SDL opens a device paused, and `fill` is not called until it is let go.
    if (mDevice != 0)
        SDL_PauseAudioDevice(mDevice, 0);
    else
        mHasNoDevice = true;
}

void Speaker::fill(void* speaker, Uint8* bytes, int size) {
    auto& self = *static_cast<Speaker*>(speaker);
    self.mMixer.mix({reinterpret_cast<Sample*>(bytes), size / sizeof(Sample)});
    self.mWasFilled = true;
}

void Speaker::keepTime(double now) {
    // The flag starts as true, so patience is counted from the first turn. After a fill noticed at
    // 2000, a turn at 2500 still leaves the mixer alone, and the next at 2516 skips the 16 ms
    // since then.
    if (mWasFilled.exchange(false)) mLastFill = now;
    if (mHasNoDevice || now - mLastFill > PATIENCE_MS) mMixer.skip(now - mLastTurn);
    mLastTurn = now;
}

} // namespace platform
