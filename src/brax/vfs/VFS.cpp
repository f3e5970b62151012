/*
 * Holds the one tree of the program and finds, makes, moves and removes its nodes by path. A path
 * is cut into steps by stepsTo, and the lookups then walk down from tree(), one directory for each
 * step. Root, base URL and the initialized flag are shared by all callers. Lookups work before
 * initialize, but mergeFS insists on it.
 */
#include "brax/vfs/VFS.hpp"

#include "brax/content/ObjectXml.hpp"
#include "brax/content/loaders/AMFLoader.hpp"
#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/object/ObjectUtils.hpp"
#include "brax/vfs/VFSRoot.hpp"

namespace brax {

namespace {

Ref<VFSRoot> sRoot;
bool sInitialized = false;
std::string sBaseUrl;

/// Until `initialize`, an empty one that is made when it is first needed.
const Ref<VFSRoot>& tree() {
    // Whatever is entered into this tree before initialize is no longer found afterwards, since
    // initialize puts another root in its place.
    if (!sRoot) sRoot = make<VFSRoot>();
    return sRoot;
}

/// The directory at the end of the steps, made if need be; null when they run into a file.
Ref<VFSDir> makeDirectories(std::span<const std::string> steps) {
    // No steps give the root itself.
    Ref<VFSDir> directory = tree();
    for (const std::string& name : steps) {
        if (!directory->contents().containsKey(name)) directory->link(make<VFSDir>(name));
        directory = as<VFSDir>(directory->contents().getValue(name));
        if (!directory) break;
    }
    return directory;
}

void merge(VFSDir& source, VFSDir& target) {
    // The listing is a separate list, so unlinking from the source does not disturb the loop, and
    // it keeps the child alive between the two calls. An error halfway leaves the nodes moved so
    // far in the target.
    for (const auto& child : source.getContents()) {
        const auto existing = target.contents().getValue(child->name);
        if (!existing) {
            // The unlink comes first because it asserts that the source is still the parent, and
            // link overwrites that.
            source.unlink(*child);
            target.link(child);
        } else if (!as<VFSDir>(child)) {
            throw Error("Cannot merge in file, one already exists at that location: " + child->name);
        } else if (!as<VFSDir>(existing)) {
            throw Error("Cannot merge in director, a file aready exists at that location: " + child->name);
        } else {
            // Two directories of one name are joined child by child; the source's own directory
            // node stays behind in the source.
            merge(*as<VFSDir>(child), *as<VFSDir>(existing));
        }
    }
}

} // namespace

Ref<VirtualFile> VFS::root() {
    return make<VirtualFile>(std::string(ROOT_NAME));
}

const std::string& VFS::baseUrl() {
    return sBaseUrl;
}

void VFS::setBaseUrl(std::string url) {
    sBaseUrl = std::move(url);
}

void VFS::registerTypes() {
    ObjectUtils::registerAliases<VFSRoot, VFSDir, VFSFile>();
}

Xml VFS::serialize(Xml xml) {
    return ObjectXml::serialize(tree(), std::move(xml));
}

void VFS::encode(ByteArray& out) {
    out.writeUTFBytes(AMFLoader::pack(tree()));
}

void VFS::initialize(Ref<VFSRoot> root, std::string baseUrl) {
    Diagnostics::assertFatal(!sInitialized, "Cannot reinitialize the VFS!");
    sRoot = std::move(root);
    sBaseUrl = std::move(baseUrl);
    sInitialized = true;
}

void VFS::dispose() {
    sInitialized = false;
    // The root is taken out before its nodes are disposed, so a lookup made meanwhile meets a new,
    // empty tree and not a half disposed one.
    if (const auto root = std::exchange(sRoot, nullptr)) root->dispose();
}

void VFS::mergeFS(VFSRoot& root, std::string_view path) {
    Diagnostics::assertFatal(sInitialized, "Cannot merge into uninitialized VFS!");
    const auto target = makeDirectories(stepsTo(path));
    if (!target) throw Error("Cannot merge into a file: " + std::string(path));
    merge(root, *target);
}

std::string VFS::dump() {
    return tree()->dump();
}

void VFS::unlink(std::string_view path) {
    const auto node = getFile(path);
    // The root has no parent, so unlinking it does nothing.
    if (node && node->parent) node->parent->unlink(*node);
}

bool VFS::isAccessible(std::string_view path) {
    Ref<VFSFile> node = tree();
    for (const std::string& name : stepsTo(path)) {
        const auto directory = as<VFSDir>(node);
        if (!directory) return false;
        node = directory->contents().getValue(name);
        // From the first free name on, everything could be created. With a file at "VFS:/a",
        // "VFS:/a/b" is refused while "VFS:/new/b" is accessible.
        if (!node) break;
    }
    return true;
}

void VFS::createDirectory(std::string_view path) {
    const auto node = getFile(path);
    if (node && !as<VFSDir>(node))
        Diagnostics::fail("A Non Directory File already exists at the specified location: " +
                          std::string(path));
    makeDirectories(stepsTo(path));
}

void VFS::createFile(std::string_view path, double size, Ref<FileLoader> loader) {
    const auto node = getFile(path);
    if (as<VFSDir>(node))
        Diagnostics::fail("A Directory already exists at the specified location: " + std::string(path));
    if (node) return;

    const std::vector<std::string> steps = stepsTo(path);
    // There is at least one step here: a path without steps leads to the root, which the directory
    // check above turns away.
    const auto directory = makeDirectories(std::span(steps).first(steps.size() - 1));
    if (!directory) throw Error("Cannot create a file below another file: " + std::string(path));
    directory->link(make<VFSFile>(steps.back(), size, std::move(loader)));
}

Ref<VFSFile> VFS::getFile(std::string_view path) {
    Ref<VFSFile> node = tree();
    for (const std::string& name : stepsTo(path)) {
        const auto directory = as<VFSDir>(node);
        if (!directory) return nullptr;
        // A missing name leaves null, and the next step then returns null just as a step below a
        // file does.
        node = directory->contents().getValue(name);
    }
    return node;
}

} // namespace brax
