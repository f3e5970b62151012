#pragma once

#include "brax/content/loaders/DecodingLoader.hpp"

namespace brax {

/// Loads a compiled pixel shader; its data is a `platform::Shader`.
class PBLoader : public DecodingLoader {
public:
    static void describe(ClassBuilder<PBLoader>& type);

    explicit PBLoader(Source url = {}) : DecodingLoader(std::move(url)) {}

private:
    Value decode(const platform::UrlLoader& file) const override;
};

} // namespace brax
