/*
 * Turns the transferred bytes into definitions and a root sprite, which `MovieLoader` later puts
 * into a domain and on display.
 */
#include "platform/art/LoaderInfo.hpp"

#include "platform/art/ArtLibrary.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/display/MovieClip.hpp"

namespace platform {

void LoaderInfo::accept(std::string bytes) {
    const auto library = make<ArtLibrary>(url(), bytes);
    for (const std::string& name : library->symbolNames()) {
        // The captured library lives as long as a definition does. The symbol is parsed when this
        // is called, so damage in it may surface only then, while the root's surfaces during the
        // load.
        const auto symbol = [library, name] { return library->symbol(name); };
        mDefinitions.push_back(make<Definition>(
            name, [symbol] { return symbol()->instantiate(); }, symbol));
    }
    for (const std::string& name : library->soundNames()) {
        const auto makeSound = [fullName = soundPrefix() + name, file = library->sound(name)] {
            return make<Sound>(fullName, *file);
        };
        mDefinitions.push_back(make<Definition>(name, makeSound));
    }
    mRoot = library->hasSymbol(ROOT_SYMBOL) ? library->symbol(ROOT_SYMBOL)->instantiate() : make<Sprite>();
}

} // namespace platform
