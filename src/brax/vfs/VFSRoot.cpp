/*
 * Names the root "VFS:", which makes the paths of nodes linked below it absolute.
 */
#include "brax/vfs/VFSRoot.hpp"

#include "brax/vfs/VFS.hpp"
#include "platform/data/ClassBuilder.hpp"

namespace brax {

void VFSRoot::describe(ClassBuilder<VFSRoot>& type) {
    type.name("com.ostrel.brax.vfs::VFSRoot").extends<VFSDir>();
}

VFSRoot::VFSRoot() : VFSDir(std::string(VFS::ROOT_NAME)) {}

} // namespace brax
