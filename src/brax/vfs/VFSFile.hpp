#pragma once

#include "brax/content/loaders/FileLoader.hpp"

namespace brax {

class VFSDir;

/// A file of the virtual file system, and the base of a directory. Its state is that of its loader.
/// Code outside this package works through `VirtualFile`.
class VFSFile : public ManagedObject {
public:
    static void describe(ClassBuilder<VFSFile>& type);

    explicit VFSFile(std::string name = "", double size = 0, Ref<FileLoader> loader = nullptr)
        : name(std::move(name)), size(size), loader(std::move(loader)) {}

    std::string name;
    /// As the image records it, until the loader reports a total of its own.
    double size;
    VFSDir* parent = nullptr;
    Ref<FileLoader> loader;

    Action<VFSFile&> onLoaded;
    Action<VFSFile&, double> onProgress;
    Action<VFSFile&> onOpen;
    Action<VFSFile&, Error> onError;

    double bytesLoaded() const { return loader ? loader->bytesLoaded() : 0; }
    virtual bool isLoaded() const { return loader && loader->isLoaded(); }
    virtual bool isOpen() const { return loader && loader->isOpen(); }
    bool isLoading() const { return loader && loader->isLoading(); }
    /// A later success does not clear it.
    const Ref<const Error>& lastError() const { return mError; }
    std::string path() const;
    virtual Value data() const { return loader ? loader->data() : nullptr; }

    void openAsync();
    void close();

    std::string toString() const override { return path(); }
    virtual std::string dump(const std::string& indent = "") const;
    void dispose() override;

private:
    void log(std::string_view what) const;
    void loader_onOpen();
    void loader_onError(ILoadable& source, const Error& cause);
    void loader_onProgress(ILoadable& source, double fraction);
    void loader_onLoaded();

    Ref<const Error> mError;
};

} // namespace brax
