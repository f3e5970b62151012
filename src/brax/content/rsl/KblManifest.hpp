#pragma once

#include "brax/content/rsl/KblLibraryDef.hpp"
#include "brax/object/IDisposable.hpp"

namespace brax {

/// The catalog of a code library: which classes it holds.
class KblManifest : public Object, public IDisposable {
public:
    static void describe(ClassBuilder<KblManifest>& type);
    static void registerTypes();

    void dispose() override { libraries.clear(); }

    List<Ref<KblLibraryDef>> libraries;
};

} // namespace brax
