/*
 * Turns bytes into a shared recording, at once when they were loaded but at first use when they
 * were given to the constructor, and plays it through the runtime's mixer.
 */
#include "platform/audio/Sound.hpp"

#include "platform/audio/Mixer.hpp"
#include "platform/runtime/Runtime.hpp"

namespace platform {

Ref<SoundChannel> Sound::play(double startMs, int loops, const SoundTransform& transform) {
    return recording() ? Runtime::current().mixer().play(recording(), startMs, loops, transform) : nullptr;
}

double Sound::length() const {
    return recording() ? recording()->milliseconds() : 0;
}

void Sound::accept(std::string bytes) {
    mRecording = std::make_shared<const Recording>(url(), std::move(bytes));
    mBytes.reset();
}

const Ref<const Recording>& Sound::recording() const {
    if (mBytes) {
        mRecording = std::make_shared<const Recording>(mName, *mBytes);
        // Reached only on success, so damaged bytes raise their error at every use.
        mBytes.reset();
    }
    return mRecording;
}

} // namespace platform
