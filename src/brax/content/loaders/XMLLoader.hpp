#pragma once

#include "brax/content/loaders/DecodingLoader.hpp"

namespace brax {

/// Loads an XML document; its data is a `platform::Xml`.
class XMLLoader : public DecodingLoader {
public:
    static void describe(ClassBuilder<XMLLoader>& type);

    explicit XMLLoader(Source url = {}) : DecodingLoader(std::move(url)) {}

    /// No later event of the transfer reaches this loader.
    void removeListeners();

private:
    Value decode(const platform::UrlLoader& file) const override;
};

} // namespace brax
