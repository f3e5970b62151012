#pragma once

#include "brax/vfs/VFSDir.hpp"

namespace brax {

/// The root directory of a virtual file system: the one object of an image.
class VFSRoot : public VFSDir {
public:
    static void describe(ClassBuilder<VFSRoot>& type);

    VFSRoot();
};

} // namespace brax
