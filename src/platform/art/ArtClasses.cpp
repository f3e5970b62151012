/*
 * Keeps one process-wide map from class names to factories, where adding a name again replaces its
 * earlier factory and looking up an unknown name gives null.
 */
#include "platform/art/ArtClasses.hpp"

#include <map>

namespace platform {

namespace {

auto& factories() {
    static std::map<std::string, ArtClasses::Factory, std::less<>> byName;
    return byName;
}

} // namespace

void ArtClasses::add(std::string name, Factory factory) {
    factories().insert_or_assign(std::move(name), factory);
}

ArtClasses::Factory ArtClasses::find(std::string_view name) {
    const auto found = factories().find(name);
    return found == factories().end() ? nullptr : found->second;
}

} // namespace platform
