#pragma once

#include "brax/content/ILoadable.hpp"
#include "brax/struct/List.hpp"

namespace brax {

class FileLoader;
class VFSFile;

/// A light handle on a path of the virtual file system. It finds its node only when it first needs it, and
/// fails then with "File does not exist". All handles on a node share its load and its data.
class VirtualFile final : public Object, public ILoadable {
public:
    using Handles = List<Ref<VirtualFile>>;
    using Predicate = std::function<bool(const VirtualFile&)>;

    /// The path is absolute.
    explicit VirtualFile(std::string path) : mPath(std::move(path)) {}

    Action<> onOpen;

    // These need no node.
    const std::string& path() const { return mPath; }
    std::string name() const;
    /// The name up to its last ".", and what follows that.
    std::string baseName() const;
    std::string extension() const;
    bool exists() const;
    Ref<VirtualFile> parent() const { return resolvePath(".."); }
    Ref<VirtualFile> resolvePath(std::string_view rel) const;

    double bytesLoaded() const override;
    /// Before any transfer, the size that the image records.
    double bytesTotal() const override { return size(); }
    double size() const;
    bool isLoaded() const override;
    /// Open, and not yet loaded.
    bool isLoading() const override { return isOpen() && !isLoaded(); }
    bool isOpen() const;
    bool isDirectory() const;
    Ref<const Error> lastError() const override;

    const Ref<FileLoader>& loader() const;
    void setLoader(Ref<FileLoader> loader);
    /// Empty for a directory.
    std::string url() const;
    void setUrl(std::string url);

    /// For a file that is loaded already, `onLoaded` is raised inside the call.
    void load() override;
    /// Unloads the file for every handle on it.
    void unload() override;
    /// Fails unless the file is open. Null for a directory.
    Value data() const;

    void createDirectory() const;
    void createFile(double size, Ref<FileLoader> loader) const;
    void unlink();

    std::string toString() const override;

    // The listings: depth first, each directory before its children, and empty for a file.
    Handles contents() const { return getContents(true, true, false); }
    Handles subFiles() const { return getContents(true, false, false); }
    Handles subDirs() const { return getContents(false, true, false); }
    Handles descendants() const { return getContents(true, true, true); }
    Handles descendantFiles() const { return getContents(true, false, true); }
    Handles descendantDirs() const { return getContents(false, true, true); }

    /// Appends what lies below and passes the test to `result`; with `single`, only the first.
    Handles find(const Predicate& predicate, bool includeFiles = true, bool includeDirs = true,
                 bool recursive = true, bool single = false, Handles result = {}) const;
    /// Finds by a search expression (see `VFS::parseSearchExpression`) that is relative to this path.
    Handles findByPath(std::string_view relPath, bool includeFiles = true, bool includeDirs = true,
                       bool recursive = true, bool single = false) const;

private:
    static Ref<VirtualFile> convertToVirtualFile(Ref<VFSFile> node);

    VFSFile& file() const;
    Handles getContents(bool files, bool dirs, bool recursive) const;
    void stopAwaitingLoad();
    void file_onLoaded();

    mutable Ref<VFSFile> mFile;
    std::string mPath;
};

} // namespace brax
