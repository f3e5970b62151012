#pragma once

#include "brax/content/loaders/DecodingLoader.hpp"

namespace brax {

/// Loads a file as UTF-8 text.
class TextLoader : public DecodingLoader {
public:
    static void describe(ClassBuilder<TextLoader>& type);

    explicit TextLoader(Source url = {}) : DecodingLoader(std::move(url)) {}

    /// Null until the file has loaded.
    Value data() override { return isLoaded() ? DecodingLoader::data() : nullptr; }

private:
    Value decode(const platform::UrlLoader& file) const override;
};

} // namespace brax
