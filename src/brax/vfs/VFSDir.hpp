#pragma once

#include "brax/struct/List.hpp"
#include "brax/struct/StringMap.hpp"
#include "brax/vfs/VFSFile.hpp"

namespace brax {

/// A directory of the virtual file system. It owns its children, each under its name, and is their parent.
class VFSDir : public VFSFile {
public:
    using Contents = StringMap<Ref<VFSFile>>;
    using Nodes = List<Ref<VFSFile>>;

    static void describe(ClassBuilder<VFSDir>& type);

    explicit VFSDir(std::string name = "") : VFSFile(std::move(name)) {}
    ~VFSDir() override;

    const Contents& contents() const { return mContents; }
    /// Adopts the nodes, as when an image is read. Fails unless it is empty and they would make a tree.
    void setContents(Contents contents);

    bool isOpen() const override { return true; }
    bool isLoaded() const override { return true; }
    Value data() const override { return nullptr; }

    /// Appends to `out`, depth first, each directory before its children.
    Nodes getContents(bool files = true, bool dirs = true, bool recursive = false, Nodes out = {}) const;

    std::string dump(const std::string& indent = "") const override;

    /// Enters a node whose name is free.
    void link(Ref<VFSFile> child);
    /// The child is not disposed.
    void unlink(VFSFile& child);

    void dispose() override;

private:
    Contents mContents;
};

} // namespace brax
