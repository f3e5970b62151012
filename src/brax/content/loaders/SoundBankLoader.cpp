/*
 * Loads a SoundBank made anew for each load and keeps its place in the SoundManager in step with
 * the loader's life.
 */
#include "brax/content/loaders/SoundBankLoader.hpp"

#include "brax/audio/SoundManager.hpp"
#include "platform/core/Parking.hpp"
#include "platform/data/ClassBuilder.hpp"

namespace brax {

void SoundBankLoader::describe(ClassBuilder<SoundBankLoader>& type) {
    type.name("com.ostrel.brax.content.loaders::SoundBankLoader").extends<FileLoader>();
    type.property("autoRegister", &SoundBankLoader::autoRegister, {"optional"});
}

void SoundBankLoader::load() {
    unload();
    FileLoader::load();
    mConnection = make<SoundBank>();
    listenTo(mConnection->contentLoaderInfo());
    // Done before the transfer starts, so the manager already knows the bank while it is loading.
    if (autoRegister) SoundManager::addSoundBank(mConnection);
    mConnection->load(mUrl);
}

void SoundBankLoader::unload() {
    if (mConnection) {
        detachFrom(mConnection->contentLoaderInfo());
        mConnection->unloadAndStop();
        // Does not depend on autoRegister, which may have been changed since load.
        SoundManager::removeSoundBank(mConnection);
        platform::retire(mConnection);
    }
    FileLoader::unload();
}

} // namespace brax
