/*
 * Describes one script entry and turns its slash-separated name into a qualified class name.
 */
#include "brax/content/rsl/KblScriptDef.hpp"

#include "brax/content/rsl/CatalogFormat.hpp"
#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Strings.hpp"

namespace brax {

void KblScriptDef::describe(ClassBuilder<KblScriptDef>& type) {
    type.name("com.ostrel.brax.content.rsl::KblScriptDef").annotate({{"uri", CATALOG_NAMESPACE}});
    type.property("name", &KblScriptDef::name, {"attrib"});
}

// The last piece is the class and the rest its package: "game/ui/Button" gives "game.ui::Button".
std::string KblScriptDef::qualifiedName() const {
    std::vector<std::string> packages = platform::split(name, "/");
    const std::string className = std::move(packages.back());
    packages.pop_back();
    return platform::join(packages, ".") + "::" + className;
}

} // namespace brax
