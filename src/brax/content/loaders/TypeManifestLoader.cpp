/*
 * Reads a catalog as soon as it has arrived, without waiting for someone to ask for the data, and
 * registers aliases from it.
 */
#include "brax/content/loaders/TypeManifestLoader.hpp"

#include "brax/content/rsl/KblManifest.hpp"
#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Errors.hpp"

namespace brax {

void TypeManifestLoader::describe(ClassBuilder<TypeManifestLoader>& type) {
    type.name("com.ostrel.brax.content.loaders::TypeManifestLoader").extends<AMFLoader>();
}

void TypeManifestLoader::stream_Complete() {
    // Sets isLoaded, which data requires below. Subscribers to onLoaded run inside this call,
    // before the aliases are registered.
    AMFLoader::stream_Complete();
    if (!isLoaded()) return; // A subscriber has unloaded it.

    const auto catalog = data().as<KblManifest>();
    if (!catalog) throw platform::FormatError(url() + " holds no catalog");
    for (const auto& library : catalog->libraries) {
        if (!library) continue;
        for (const auto& script : library->scripts) {
            if (!script) continue;
            const std::string alias = script->qualifiedName();
            // A listed class that the program lacks is skipped.
            if (const ClassRef type = platform::Classes::find(alias))
                platform::Classes::registerAlias(alias, type);
        }
    }
}

} // namespace brax
