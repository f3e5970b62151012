/*
 * Passes a loader's events on as events of the file. openAsync attaches the file to its loader and
 * starts it; the loader_ methods then update size or error and trigger the file's own actions.
 * close detaches the file again, and a failed load goes through it too.
 */
#include "brax/vfs/VFSFile.hpp"

#include <fmt/format.h>

#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/diagnostics/Logger.hpp"
#include "brax/util/AdvancedError.hpp"
#include "brax/util/UrlUtils.hpp"
#include "brax/vfs/VFS.hpp"
#include "brax/vfs/VFSDir.hpp"
#include "platform/data/ClassBuilder.hpp"

namespace brax {

void VFSFile::describe(ClassBuilder<VFSFile>& type) {
    type.name("com.ostrel.brax.vfs::VFSFile").extends<ManagedObject>();
    type.property("name", &VFSFile::name);
    type.property("size", &VFSFile::size);
    type.property("loader", &VFSFile::loader, {"optional"});
}

std::string VFSFile::path() const {
    // Built by climbing to the root: "VFS:", "a" and "b.txt" give "VFS:/a/b.txt". An unlinked node
    // gives its bare name.
    return parent ? parent->path() + "/" + name : name;
}

void VFSFile::openAsync() {
    if (isLoaded()) Diagnostics::fail(path() + "File is already open, cannot open again!");
    if (!loader) Diagnostics::fail(path() + " Missing loader");
    log("opening async");
    if (!UrlUtils::isAbsoluteUrl(loader->url())) loader->setUrl(VFS::baseUrl() + loader->url());
    // The delegates are attached before load, so events that it triggers at once are not missed.
    loader->onError.addDelegate(this, &VFSFile::loader_onError);
    loader->onLoaded.addDelegate(this, &VFSFile::loader_onLoaded);
    loader->onProgress.addDelegate(this, &VFSFile::loader_onProgress);
    loader->onOpen.addDelegate(this, &VFSFile::loader_onOpen);
    // Forgets the error of an earlier attempt before the new one starts.
    mError.reset();
    loader->load();
}

void VFSFile::close() {
    if (!loader) return;
    loader->unload();
    loader->onError.removeDelegate(this);
    loader->onLoaded.removeDelegate(this);
    loader->onProgress.removeDelegate(this);
    loader->onOpen.removeDelegate(this);
    log("closed");
}

void VFSFile::log(std::string_view what) const {
    Logger::debug(fmt::format("{} {} ", path(), what), VFS::LOG_TAG);
}

void VFSFile::loader_onOpen() {
    log("open");
    onOpen.trigger(*this);
}

void VFSFile::loader_onError(ILoadable& /*source*/, const Error& cause) {
    close();
    // The local reference keeps the error alive while listeners run, even if one of them reopens
    // the file and so resets mError. It is stored before the trigger, so lastError already gives
    // it there.
    const auto error = make<AdvancedError>("Failed to load " + path(), 0, std::make_exception_ptr(cause));
    mError = error;
    onError.trigger(*this, *error);
}

void VFSFile::loader_onProgress(ILoadable& source, double /*fraction*/) {
    // Without a total from the loader the recorded size serves: 50 bytes of a recorded 200 give
    // 0.5 * 0.5 = 0.25. A size of 0 reports 0 and avoids the division.
    if (source.bytesTotal() > 0) size = source.bytesTotal();
    onProgress.trigger(*this, size > 0 ? source.bytesLoaded() / size : 0);
}

void VFSFile::loader_onLoaded() {
    log("loaded");
    onLoaded.trigger(*this);
}

std::string VFSFile::dump(const std::string& indent) const {
    return fmt::format("{}{}    {}    {}", indent, name, path(), loader ? loader->toString() : "null");
}

void VFSFile::dispose() {
    onLoaded.dispose();
    onProgress.dispose();
    onOpen.dispose();
    onError.dispose();
    // An image may give one loader to several files.
    if (loader && !loader->isDisposed()) loader->dispose();
    loader.reset();
    parent = nullptr;
    mError.reset();
    ManagedObject::dispose();
}

} // namespace brax
