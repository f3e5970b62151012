/*
 * Keeps the two sides of the tree in agreement: a directory's map owns each child, and the child's
 * plain parent pointer leads back. Entering, removing and destroying therefore change both.
 * Listing and dumping walk the map and recurse into subdirectories.
 */
#include "brax/vfs/VFSDir.hpp"

#include "brax/diagnostics/Diagnostics.hpp"
#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Errors.hpp"

namespace brax {

void VFSDir::describe(ClassBuilder<VFSDir>& type) {
    type.name("com.ostrel.brax.vfs::VFSDir").extends<VFSFile>();
    type.property("contents", &VFSDir::contents, &VFSDir::setContents);
}

VFSDir::~VFSDir() {
    // A handle may keep a child for longer.
    for (const auto& [key, child] : mContents) child->parent = nullptr;
}

void VFSDir::setContents(Contents contents) {
    Diagnostics::assertFatal(mContents.isEmpty(),
                             "Cannot set directory contents once it contains something!");
    // Everything is checked before anything is adopted, so an error leaves the directory empty. A
    // node that already has a parent would end up in two directories.
    for (const auto& [key, child] : contents) {
        if (!child || child->name != key || child->parent)
            throw platform::FormatError("The directory entry \"" + key + "\" is damaged");
    }
    mContents = std::move(contents);
    for (const auto& [key, child] : mContents) child->parent = this;
}

VFSDir::Nodes VFSDir::getContents(bool files, bool dirs, bool recursive, Nodes out) const {
    if (!out.itemType()) out.setItemType(platform::classOf<VFSFile>());
    for (const auto& [key, child] : mContents) {
        const auto directory = as<VFSDir>(child);
        // The flags decide what is listed, not where the walk goes: with `dirs` off, files in
        // subdirectories are still found when `recursive` is on.
        if (directory ? dirs : files) out.add(child);
        if (directory && recursive) out = directory->getContents(files, dirs, true, std::move(out));
    }
    return out;
}

std::string VFSDir::dump(const std::string& indent) const {
    std::string text = indent + name + "/";
    for (const auto& [key, child] : mContents) text += "\n" + child->dump(indent + "   ");
    return text;
}

void VFSDir::link(Ref<VFSFile> child) {
    mContents.add(child->name, child);
    child->parent = this;
}

void VFSDir::unlink(VFSFile& child) {
    Diagnostics::assertFatal(child.parent == this, "File is not a child");
    // The map may hold the last reference, so the parent is cleared before the removal, and the
    // name is passed as a copy that outlives the child.
    child.parent = nullptr;
    mContents.remove(std::string(child.name));
}

void VFSDir::dispose() {
    for (const auto& [key, child] : mContents) child->dispose();
    mContents.clear();
    VFSFile::dispose();
}

} // namespace brax
