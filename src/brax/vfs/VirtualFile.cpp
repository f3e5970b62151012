/*
 * Gives outside code a handle on a path, which may be made before anything stands there. file()
 * finds the node on first need and keeps it; most queries go through it and fail when the node is
 * missing. Several handles may share one node, whose loader and state they then have in common.
 * load attaches the handle to the node's events and triggers its own actions from them.
 */
#include "brax/vfs/VirtualFile.hpp"

#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/vfs/VFS.hpp"
#include "brax/vfs/VFSDir.hpp"
#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Regex.hpp"

namespace brax {

VFSFile& VirtualFile::file() const {
    // Once found, the node is kept even if it is unlinked through another handle; this handle then
    // still works on the old node.
    if (!mFile) mFile = VFS::getFile(mPath);
    if (!mFile) Diagnostics::fail("File does not exist: " + mPath);
    return *mFile;
}

std::string VirtualFile::name() const {
    // Without a "/" rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    return mPath.substr(mPath.rfind('/') + 1);
}

std::string VirtualFile::baseName() const {
    const std::string whole = name();
    // Only the last point counts: "a.tar.gz" has the base name "a.tar" and the extension "gz".
    return whole.substr(0, whole.rfind('.'));
}

std::string VirtualFile::extension() const {
    const std::string whole = name();
    const std::size_t point = whole.rfind('.');
    return point == std::string::npos ? "" : whole.substr(point + 1);
}

bool VirtualFile::exists() const {
    // Asks the tree each time and not the kept node, so it notices an unlink made elsewhere.
    return VFS::exists(mPath);
}

Ref<VirtualFile> VirtualFile::resolvePath(std::string_view rel) const {
    return make<VirtualFile>(VFS::resolve(mPath, rel));
}

double VirtualFile::bytesLoaded() const {
    return file().bytesLoaded();
}

double VirtualFile::size() const {
    return file().size;
}

bool VirtualFile::isLoaded() const {
    return file().isLoaded();
}

bool VirtualFile::isOpen() const {
    return file().isOpen();
}

bool VirtualFile::isDirectory() const {
    return dynamic_cast<VFSDir*>(&file()) != nullptr;
}

Ref<const Error> VirtualFile::lastError() const {
    return file().lastError();
}

const Ref<FileLoader>& VirtualFile::loader() const {
    return file().loader;
}

void VirtualFile::setLoader(Ref<FileLoader> loader) {
    file().loader = std::move(loader);
}

std::string VirtualFile::url() const {
    return loader() ? loader()->url() : "";
}

void VirtualFile::setUrl(std::string url) {
    if (loader()) loader()->setUrl(std::move(url));
}

void VirtualFile::load() {
    Diagnostics::assertFatal(!isDirectory(), "Cannot load a directory directly");
    VFSFile& node = file();
    if (node.isLoaded()) {
        // Listeners are called before load returns, so they must be attached beforehand; onOpen
        // and onProgress are not triggered in this case.
        onLoaded.trigger(*this);
        return;
    }
    // Each delegate is registered under this handle, so removing it leaves those of other handles
    // on the same node in place.
    node.onLoaded.addDelegate(this, &VirtualFile::file_onLoaded);
    node.onProgress.addDelegate(this,
                                [this](VFSFile&, double fraction) { onProgress.trigger(*this, fraction); });
    node.onOpen.addDelegate(this, [this] { onOpen.trigger(); });
    node.onError.addDelegate(this, [this](VFSFile&, const Error& error) {
        stopAwaitingLoad();
        onError.trigger(*this, error);
    });
    // A load that another handle has started is joined, not started again.
    if (!node.isLoading()) node.openAsync();
}

void VirtualFile::unload() {
    VFSFile& node = file();
    if (!node.isOpen() && !node.isLoading()) return;
    // Once loaded, file_onLoaded has already detached the handle from the load events; before that
    // it must be done here.
    if (!node.isLoaded()) {
        stopAwaitingLoad();
        node.onError.removeDelegate(this);
    }
    // This closes the shared node, so other handles on the file are affected too. A directory also
    // gets this far, as it counts as open and loaded, but without a loader close does nothing.
    node.close();
}

void VirtualFile::stopAwaitingLoad() {
    file().onLoaded.removeDelegate(this);
    file().onProgress.removeDelegate(this);
}

void VirtualFile::file_onLoaded() {
    // Detaching comes before the trigger, so delegates that a listener adds by unloading and
    // loading again are not removed afterwards.
    stopAwaitingLoad();
    file().onOpen.removeDelegate(this);
    onLoaded.trigger(*this);
}

Value VirtualFile::data() const {
    // Open is enough, loaded is not required. A directory passes as well and gives null.
    if (!isOpen()) Diagnostics::fail("File is not currently open: " + mPath);
    return file().data();
}

void VirtualFile::createDirectory() const {
    VFS::createDirectory(mPath);
}

void VirtualFile::createFile(double size, Ref<FileLoader> loader) const {
    VFS::createFile(mPath, size, std::move(loader));
}

void VirtualFile::unlink() {
    VFS::unlink(mPath);
    // With the kept node dropped, the next access looks the path up again and can find a new file
    // created there.
    mFile.reset();
}

std::string VirtualFile::toString() const {
    return file().path();
}

Ref<VirtualFile> VirtualFile::convertToVirtualFile(Ref<VFSFile> node) {
    auto handle = make<VirtualFile>(node->path());
    // Stores the node directly, which spares the handle a lookup.
    handle->mFile = std::move(node);
    return handle;
}

VirtualFile::Handles VirtualFile::getContents(bool files, bool dirs, bool recursive) const {
    Handles handles(platform::classOf<VirtualFile>());
    // A plain file gives an empty list, but a missing one fails in file(); find returns its list
    // unchanged in both cases.
    if (const auto* directory = dynamic_cast<VFSDir*>(&file()))
        for (const auto& node : directory->getContents(files, dirs, recursive))
            handles.add(convertToVirtualFile(node));
    return handles;
}

VirtualFile::Handles VirtualFile::find(const Predicate& predicate, bool includeFiles, bool includeDirs,
                                       bool recursive, bool single, Handles result) const {
    if (!result.itemType()) result.setItemType(platform::classOf<VirtualFile>());
    const auto directory = as<VFSDir>(VFS::getFile(mPath));
    if (!directory) return result;
    // The nodes are listed before the first predicate call, so a predicate may change the tree
    // without disturbing the loop. Matches are appended to what `result` already holds.
    for (const auto& node : directory->getContents(includeFiles, includeDirs, recursive)) {
        const auto handle = convertToVirtualFile(node);
        if (!predicate(*handle)) continue;
        result.add(handle);
        if (single) break;
    }
    return result;
}

VirtualFile::Handles VirtualFile::findByPath(std::string_view relPath, bool includeFiles, bool includeDirs,
                                             bool recursive, bool single) const {
    // The expression covers whole paths, so the handle's own path goes in front: "VFS:/ui" with
    // "*.png" gives "^VFS:/ui/.*\.png$". As "*" also spans "/", a recursive search matches
    // "VFS:/ui/a/b.png" too.
    const platform::Regex expression = VFS::parseSearchExpression(mPath + "/" + std::string(relPath));
    const auto matches = [&](const VirtualFile& handle) { return VFS::matchPath(handle, expression); };
    return find(matches, includeFiles, includeDirs, recursive, single);
}

} // namespace brax
