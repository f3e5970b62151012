/*
 * Makes each sound once, on demand, and forgets them all when the library is loaded anew, closed
 * or unloaded.
 */
#include "brax/audio/SoundBank.hpp"

#include "brax/audio/SoundSource.hpp"

namespace brax {

Value SoundBank::getInstance(std::string_view name, std::string_view prefix) {
    const auto definition = getDefinition(name, prefix);
    // The key is the definition's own name, so lookups with different prefixes that find the same
    // class share one sound. A new key starts as a null `Value`, which marks the sound as not yet
    // made.
    Value& sound = mCache[definition->name()];
    if (sound.isNull()) sound = definition->newInstance();
    return sound;
}

void SoundBank::play(std::string_view name, double startPosition, int loops,
                     const SoundTransform& transform) {
    SoundSource(getInstance(name)).play(startPosition, loops, transform);
}

void SoundBank::load(const platform::UrlRequest& request, const platform::LoaderContext& context) {
    mCache.clear();
    Vmo::load(request, context);
}

void SoundBank::close() {
    Vmo::close();
    mCache.clear();
}

void SoundBank::unload() {
    Vmo::unload();
    mCache.clear();
}

void SoundBank::unloadAndStop() {
    Vmo::unloadAndStop();
    mCache.clear();
}

} // namespace brax
