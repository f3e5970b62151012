#pragma once

#include "brax/content/ISerializable.hpp"
#include "brax/content/rsl/KblScriptDef.hpp"
#include "brax/struct/List.hpp"

namespace brax {

/// One library movie of a catalog, with the classes that are compiled into it.
class KblLibraryDef : public Object, public ISerializable {
public:
    static void describe(ClassBuilder<KblLibraryDef>& type);

    /// Fails: a catalog's XML form is only read.
    Xml serialize(Xml element, const PropertySerialMetadata* description) const override;
    void deserialize(const Xml& element, const PropertySerialMetadata* description) override;

    /// Inside the package.
    std::string path;
    List<Ref<KblScriptDef>> scripts;

private:
    void readScripts(const Xml& element);
};

} // namespace brax
