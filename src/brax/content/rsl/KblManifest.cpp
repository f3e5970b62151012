/*
 * Describes the root of a catalog and registers its types together, because a manifest holds
 * libraries and these in turn hold scripts.
 */
#include "brax/content/rsl/KblManifest.hpp"

#include "brax/content/rsl/CatalogFormat.hpp"
#include "brax/object/ObjectUtils.hpp"

namespace brax {

void KblManifest::describe(ClassBuilder<KblManifest>& type) {
    type.name("com.ostrel.brax.content.rsl::KblManifest").annotate({{"uri", CATALOG_NAMESPACE}});
    type.property("libraries", &KblManifest::libraries,
                  {{"itemType", "com.ostrel.brax.content.rsl::KblLibraryDef"}});
}

void KblManifest::registerTypes() {
    ObjectUtils::registerAliases<KblLibraryDef, KblManifest, KblScriptDef>();
}

} // namespace brax
