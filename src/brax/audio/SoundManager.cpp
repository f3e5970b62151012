/*
 * Turns ids of several kinds into sound sources and plays them. `play`, `getSound` and `hasSound`
 * all go through `resolveSound` and differ in how they treat an empty result: a warning and an
 * empty handle, a failed assertion, or false. The banks, the prefixes and the default transform
 * are shared by the whole program, while the overall transform is kept by the runtime's mixer.
 */
#include "brax/audio/SoundManager.hpp"

#include "brax/audio/SoundBank.hpp"
#include "brax/content/ContentManager.hpp"
#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/diagnostics/Logger.hpp"
#include "brax/struct/VectorList.hpp"
#include "brax/vfs/VirtualFile.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/runtime/Runtime.hpp"

namespace brax {

namespace {

VectorList<Ref<SoundBank>> sSoundBanks;
VectorList<std::string> sSoundPrefixes;
SoundTransform sDefaultSoundTransform;

// The bare name wins over the prefixed ones, which are tried in list order: with the prefix "a.b",
// "Click" is looked up as "a.b.Click".
Ref<platform::Definition> findProgramClass(const std::string& name) {
    const platform::CodeDomain& program = *platform::CodeDomain::current();
    if (auto found = program.find(name)) return found;
    for (const std::string& prefix : sSoundPrefixes)
        if (auto found = program.find(prefix + "." + name)) return found;
    return nullptr;
}

// The first bank that has the name wins, then a program class if that search is on, then the
// content manager. A bank hands out its shared instance, whereas a program class is instantiated
// anew for each call.
Value resolveName(const std::string& name) {
    for (const auto& bank : sSoundBanks)
        if (bank->hasDefinition(name)) return bank->getInstance(name);
    if (const auto type = SoundManager::sSearchCurrentDomain ? findProgramClass(name) : nullptr)
        return type->newInstance();
    return ContentManager::getContent(name, true);
}

SoundSource resolveSound(const Value& id) {
    // A null id leaves `play` and `getSound` as an exception; `hasSound` turns it into false.
    if (id.isNull()) throw Error("sound is wrong type");
    if (id.isString()) return SoundSource(resolveName(id.toString()));
    if (id.kind() == Value::Kind::CLASS) return SoundSource(id.to<ClassRef>().newInstance());
    if (const auto type = id.as<platform::Definition>()) return SoundSource(type->newInstance());
    if (const auto file = id.as<VirtualFile>()) {
        // Asking for a file's sound starts its load if need be. The data is then read straight
        // away, with no wait here for a load under way.
        if (!file->isLoaded() && !file->isLoading()) file->load();
        return SoundSource(file->data());
    }
    return SoundSource(id);
}

} // namespace

SoundTransform& SoundManager::defaultSoundTransform() {
    return sDefaultSoundTransform;
}

void SoundManager::setDefaultSoundTransform(const SoundTransform& transform) {
    sDefaultSoundTransform = transform;
}

SoundTransform SoundManager::soundTransform() {
    return platform::Runtime::current().mixer().soundTransform();
}

void SoundManager::setSoundTransform(const SoundTransform& transform) {
    platform::Runtime::current().mixer().setSoundTransform(transform);
}

void SoundManager::setVolume(double volume) {
    // Changing a copy of the present transform keeps its other settings.
    SoundTransform transform = soundTransform();
    transform.volume = volume;
    setSoundTransform(transform);
}

void SoundManager::addSoundBank(Ref<SoundBank> bank) {
    Diagnostics::assertFatal(bank != nullptr, "Sound bank is null");
    sSoundBanks.add(std::move(bank));
}

void SoundManager::removeSoundBank(const Ref<SoundBank>& bank) {
    sSoundBanks.remove(bank);
}

void SoundManager::flushSoundBanks() {
    sSoundBanks.clear();
}

void SoundManager::addSoundPrefix(std::string prefix) {
    sSoundPrefixes.add(std::move(prefix));
}

void SoundManager::removeSoundPrefix(const std::string& prefix) {
    sSoundPrefixes.remove(prefix);
}

PlaybackHandle SoundManager::play(const Value& id, const SoundTransform& transform) {
    const SoundSource sound = resolveSound(id);
    if (!sound) {
        Logger::warn("Missing sound " + id.toString(), LOG_TAG);
        return {};
    }
    // Listeners are told before the sound starts, and hear nothing of a missing one.
    onPlay.trigger(id.toString(), transform);
    return sound.play(0, 0, transform);
}

SoundSource SoundManager::getSound(const Value& id) {
    SoundSource sound = resolveSound(id);
    Diagnostics::assertFatal(bool(sound), "Sound is null");
    return sound;
}

// This resolves the id in full, so the mere question can instantiate a class or start a file's
// load.
bool SoundManager::hasSound(const Value& id) {
    try {
        return bool(resolveSound(id));
    } catch (const Error&) {
        return false;
    }
}

} // namespace brax
