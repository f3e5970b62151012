#include "brax/content/rsl/RslLoader.hpp"

#include "brax/content/BulkLoader.hpp"
#include "brax/content/loaders/AMFLoader.hpp"
#include "brax/content/loaders/DisplayObjectLoader.hpp"
#include "brax/content/rsl/KblManifest.hpp"
#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/object/ObjectUtils.hpp"
#include "brax/util/AdvancedError.hpp"
#include "brax/vfs/VirtualFile.hpp"
#include "platform/core/Parking.hpp"

namespace brax {

namespace {

const Ref<VirtualFile>& existing(const Ref<VirtualFile>& file) {
    Diagnostics::assertFatal(file->exists(), file->path() + " does not exist");
    return file;
}

} // namespace

void RslLoader::registerTypes() {
    KblManifest::registerTypes();
    ObjectUtils::registerAliases<DisplayObjectLoader, AMFLoader, ApplicationDomainMode, SecurityDomainMode>();
}

Ref<Vmo> RslLoader::vmo() const {
    return mLibFile ? mLibFile->data().to<Ref<Vmo>>() : nullptr;
}

Ref<KblManifest> RslLoader::catalog() const {
    return mCatalogFile ? mCatalogFile->data().to<Ref<KblManifest>>() : nullptr;
}

double RslLoader::bytesLoaded() const {
    return mLoader ? mLoader->bytesLoaded() : 0;
}

double RslLoader::bytesTotal() const {
    return mLoader ? mLoader->bytesTotal() : 0;
}

void RslLoader::load() {
    Diagnostics::assertFatal(existing(mFolder)->isDirectory(), mFolder->path() + " is not a directory");
    mLibFile = existing(mFolder->resolvePath("library.vmo"));
    const auto packedCatalog = mFolder->resolvePath("catalog.kcz");
    mCatalogFile = existing(packedCatalog->exists() ? packedCatalog : mFolder->resolvePath("catalog.xml"));

    mError.reset();
    mLoader = make<BulkLoader>();
    mLoader->add(mLibFile);
    mLoader->add(mCatalogFile);
    mState = KblLoaderState::LOADING;
    mLoader->onError.addDelegate(this, [this](ILoadable&, const Error& error) {
        const auto* withCause = dynamic_cast<const AdvancedError*>(&error);
        mError = withCause ? make<AdvancedError>(*withCause) : make<Error>(error);
        onError.trigger(*this, error);
    });
    mLoader->onLoaded.addDelegate(this, [this] {
        mState = KblLoaderState::LOADED;
        onLoaded.trigger(*this);
    });
    mLoader->onProgress.addDelegate(
        this, [this](ILoadable&, double fraction) { onProgress.trigger(*this, fraction); });
    mLoader->load();
}

void RslLoader::unload() {
    if (mLoader) mLoader->unload();
    platform::retire(mLoader);
    mLibFile.reset();
    mCatalogFile.reset();
    mState = KblLoaderState::INIT;
}

} // namespace brax
