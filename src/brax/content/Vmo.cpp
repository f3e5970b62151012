/*
 * Hands out symbols by name from loaded content, looking in its code domain and, if `sSearchStage`
 * is set, among the content's children.
 */
#include "brax/content/Vmo.hpp"

#include <fmt/format.h>

namespace brax {

// Also true for a name found just on the stage, which `getInstance` can return but `getDefinition`
// cannot.
bool Vmo::hasDefinition(std::string_view name, std::string_view prefix) const {
    return findOnStage(name) || findDefinition(name, prefix);
}

Ref<platform::Definition> Vmo::getDefinition(std::string_view name, std::string_view prefix) const {
    if (auto found = findDefinition(name, prefix)) return found;
    throw Error(
        fmt::format("The Vmo {} does not contain the definition: {}", contentLoaderInfo().url(), name));
}

Value Vmo::getInstance(std::string_view name, std::string_view prefix) {
    // This is the placed object itself, not a new instance.
    if (const auto placed = findOnStage(name)) return placed;
    return getDefinition(name, prefix)->newInstance();
}

Ref<platform::Definition> Vmo::findDefinition(std::string_view name, std::string_view prefix) const {
    const platform::CodeDomain* domain = contentLoaderInfo().codeDomain();
    if (!domain) return nullptr;
    const auto found = domain->find(name);
    // "Tile" with the prefix "art" is tried as "Tile", then as "art.Tile".
    return found || prefix.empty() ? found : domain->find(fmt::format("{}.{}", prefix, name));
}

Ref<platform::DisplayObject> Vmo::findOnStage(std::string_view name) const {
    return sSearchStage && content() ? content()->getChildByName(name) : nullptr;
}

} // namespace brax
