#pragma once

#include "brax/content/loaders/AMFLoader.hpp"

namespace brax {

/// Loads a code-library catalog, and registers the type alias of each class of the program that it lists.
class TypeManifestLoader : public AMFLoader {
public:
    static void describe(ClassBuilder<TypeManifestLoader>& type);

    using AMFLoader::AMFLoader;

protected:
    void stream_Complete() override;
};

} // namespace brax
