#pragma once

#include "brax/content/loaders/FileLoader.hpp"
#include "platform/io/UrlLoader.hpp"

namespace brax {

/// A loader that only collects a file's bytes. The first read of `data` decodes them and lets them go.
class DecodingLoader : public FileLoader {
public:
    /// Bytes that cannot be decoded are an error that names the file, at every read.
    Value data() override;
    void load() override;
    void unload() override;

protected:
    using FileLoader::FileLoader;

    virtual Value decode(const platform::UrlLoader& file) const = 0;

    /// From `load` until the data is decoded.
    Ref<platform::UrlLoader> mConnection;

private:
    Value mData;
};

} // namespace brax
