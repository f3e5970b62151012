/*
 * Reads one library of a catalog from XML: its path from an attribute, its scripts from child
 * elements. The same two fields are described as properties for other forms of the catalog.
 */
#include "brax/content/rsl/KblLibraryDef.hpp"

#include "brax/content/rsl/CatalogFormat.hpp"
#include "brax/util/NotImplementedError.hpp"
#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Xml.hpp"

namespace brax {

void KblLibraryDef::describe(ClassBuilder<KblLibraryDef>& type) {
    type.name("com.ostrel.brax.content.rsl::KblLibraryDef").annotate({{"uri", CATALOG_NAMESPACE}});
    type.property("path", &KblLibraryDef::path);
    type.property("scripts", &KblLibraryDef::scripts);
}

Xml KblLibraryDef::serialize(Xml /*element*/, const PropertySerialMetadata* /*description*/) const {
    throw NotImplementedError();
}

void KblLibraryDef::deserialize(const Xml& element, const PropertySerialMetadata* /*description*/) {
    path = element.attribute("path").text();
    readScripts(element);
}

void KblLibraryDef::readScripts(const Xml& element) {
    // A new list each time, so reading a second element replaces the scripts of the first.
    scripts = List<Ref<KblScriptDef>>(platform::classOf<KblScriptDef>());
    // Children are sought in the element's own namespace; those of another are passed over.
    for (const Xml& script : element.elements("script", element.uri()))
        scripts.add(make<KblScriptDef>(script.attribute("name").text()));
}

} // namespace brax
