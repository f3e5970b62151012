#pragma once

#include "brax/content/ILoadable.hpp"

namespace brax {

class BulkLoader;
class KblManifest;
class VirtualFile;
class Vmo;

/// Loads a code-library folder, its "library.vmo" and its catalog, as one. Like a batch, it raises
/// `onLoaded` also after an error.
class RslLoader : public Object, public ILoadable {
public:
    static void registerTypes();

    explicit RslLoader(Ref<VirtualFile> folder) : mFolder(std::move(folder)) {}

    /// Both are null before `load` and after `unload`.
    Ref<Vmo> vmo() const;
    Ref<KblManifest> catalog() const;

    double bytesLoaded() const override;
    double bytesTotal() const override;
    bool isLoading() const override { return mState == KblLoaderState::LOADING; }
    bool isLoaded() const override { return mState == KblLoaderState::LOADED; }
    Ref<const Error> lastError() const override { return mError; }

    void load() override;
    void unload() override;

private:
    enum class KblLoaderState { INIT, LOADING, LOADED };

    Ref<VirtualFile> mFolder;
    Ref<VirtualFile> mLibFile;
    Ref<VirtualFile> mCatalogFile;
    Ref<BulkLoader> mLoader;
    Ref<const Error> mError;
    KblLoaderState mState = KblLoaderState::INIT;
};

} // namespace brax
