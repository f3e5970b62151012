/*
 * Loads a sound in one of two ways, chosen by format. A platform::Sound reports through the usual
 * transfer events, while a NetSoundStream is reported as open and loaded within load itself.
 */
#include "brax/content/loaders/SoundLoader.hpp"

#include "brax/audio/NetSoundStream.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/core/Parking.hpp"
#include "platform/data/ClassBuilder.hpp"

namespace brax {

void SoundLoader::describe(ClassBuilder<SoundLoader>& type) {
    type.name("com.ostrel.brax.content.loaders::SoundLoader").extends<FileLoader>();
    type.property("bufferTime", &SoundLoader::bufferTime, {"optional"});
    type.property("format", &SoundLoader::format, {"optional"});
}

void SoundLoader::load() {
    unload();
    FileLoader::load();
    mIsOpen = true;
    if (format == &SoundFormat::OTHER) {
        const auto stream = make<NetSoundStream>();
        mConnection = stream;
        stream->load(mUrl, NetSoundStream::Settings{.bufferTime = bufferTime});
        stream_Open();
        // A subscriber to onOpen may have unloaded the loader, and then completion must not be
        // reported.
        if (isLoading()) stream_Complete();
    } else {
        const auto sound = make<platform::Sound>();
        mConnection = sound;
        listenTo(*sound);
        sound->load(mUrl);
    }
}

void SoundLoader::unload() {
    // A NetSoundStream fails this cast, and needs no detaching because load never listened to it.
    if (const auto sound = as<platform::Sound>(mConnection)) detachFrom(*sound);
    platform::retire(mConnection);
    FileLoader::unload();
}

Ref<Object> SoundLoader::clone() const {
    const auto copy = as<SoundLoader>(FileLoader::clone());
    copy->bufferTime = bufferTime;
    copy->format = format;
    return copy;
}

} // namespace brax
